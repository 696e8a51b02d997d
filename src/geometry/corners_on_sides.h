#pragma once
// A corner of a face's boundary may lie inside a side of another loop, where
// an opening touches another or the outline there: split so, the side has the
// corner too, and the loops meet at a corner of both.

#include <vector>

#include "geometry/face_corner_pairs.h"

namespace kiv {

// Splits every side at the corners that lie inside it, each part keeping its
// edge; false when none does, and the sides are left as they were.
bool SplitSidesAtCorners(std::vector<BoundarySide>& sides);

}  // namespace kiv
