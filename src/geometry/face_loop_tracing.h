#pragma once
// Tracing a face's boundary sides into closed loops. Where more than two
// sides meet at a corner, each goes on into its neighbour around the corner,
// so that loops touching there never cross.

#include <vector>

#include "geometry/face_corner_pairs.h"

namespace kiv {

using BoundaryLoop = std::vector<const PointNode*>;

// Where loops touch at a corner. Joined: each side goes on into its neighbour
// across a sector of the face, so that a hole touching the outline or another
// hole is one loop with it and the face's regions that touch there are loops
// of their own. Apart: across a sector outside the face, the other way round.
enum class TouchingLoops { Joined, Apart };

// Appends the closed loops as point chains, each starting at the start of its
// first side; false when some chain of sides stays open (it is left out).
bool TraceBoundaryLoops(const std::vector<BoundarySide>& sides, TouchingLoops touching,
                        std::vector<BoundaryLoop>& loops);

}  // namespace kiv
