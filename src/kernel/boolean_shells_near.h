#pragma once
// The shells of a Boolean result looked at only near its contacts: a settled
// contact leaves its doubts where it lay, and a chance contact on a large
// solid must not cost a look at every face.

#include <vector>

#include "core/model_bounds.h"
#include "core/model_records.h"
#include "core/pointer_table.h"

namespace kiv {

// The result's faces whose boxes meet one of the contacts' boxes first, then
// those sharing a corner with them; `nearCount` of them are near, and
// `corners` holds the corners of those.
struct FacesNearContacts {
    std::vector<FaceNode*> faces;
    size_t nearCount = 0;
    AddressSet<PointNode> corners;
};
FacesNearContacts FacesNear(const std::vector<BoundingBox>& contacts);

// What EveryFaceJoinsAClosedShell asks of the whole result, asked of the faces
// near the contacts: each of the first joins a shell that agrees with itself,
// and no corner of theirs joins the faces of one shell in fans lying on each
// other that leave its V - E + F - H odd (a shell touching itself at a corner,
// its fans apart, is a solid's), and no two of all those span the same corners
// folded in a seam. Where an edge there bounds other than two faces, the whole
// result is looked at.
bool FacesNearJoinClosedShells(const FacesNearContacts& near, Extended pointTolerance);

}  // namespace kiv
