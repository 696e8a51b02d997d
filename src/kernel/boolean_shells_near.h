#pragma once
// The shells of a Boolean result looked at only near its contacts: a settled
// contact leaves its doubts where it lay, and a chance contact on a large
// solid must not cost a look at every face.

#include <vector>

#include "core/model_bounds.h"

namespace kiv {

// What EveryFaceJoinsAClosedShell asks of the whole result, asked of the faces
// whose boxes meet one of `near` and the faces that share a corner with them:
// each of the first joins a shell that agrees with itself, and no corner of
// theirs joins the faces of one shell in a count of fans that leaves its
// V - E + F - H odd, and no two of all those span the same corners folded in a
// seam. Where an edge there bounds other than two faces, the whole result is
// looked at.
bool FacesNearJoinClosedShells(const std::vector<BoundingBox>& near, Extended pointTolerance);

}  // namespace kiv
