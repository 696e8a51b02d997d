#pragma once
// Whether two faces in one plane cover a common area, as opposed to touching
// along an edge or at a corner only.

#include "core/model_records.h"

namespace kiv {

// Compares the faces' triangles in the plane; overlaps thinner than the
// tolerance count as touching. True, as the safe answer, when a face cannot be
// cut into triangles.
bool FacesShareArea(const FaceNode* a, const FaceNode* b, Extended tolerance);

}  // namespace kiv
