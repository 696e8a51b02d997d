#pragma once
// Tracing a face's boundary sides into closed loops. Where more than two
// sides meet at a corner, each goes on into its neighbour across a sector of
// the face, so that loops touching there stay apart and never cross.

#include <vector>

#include "geometry/face_corner_pairs.h"

namespace kiv {

using BoundaryLoop = std::vector<const PointNode*>;

// Appends the closed loops as point chains, each starting at the start of its
// first side; false when some chain of sides stays open (it is left out).
bool TraceBoundaryLoops(const std::vector<BoundarySide>& sides, std::vector<BoundaryLoop>& loops);

}  // namespace kiv
