#pragma once
// Tracing a face's boundary edges into closed loops. Where more than two
// edges meet at a corner, each goes on into its neighbour around the corner,
// so that loops touching there never cross.

#include <vector>

#include "geometry/face_corner_pairs.h"

namespace kiv {

using BoundaryLoop = std::vector<const PointNode*>;

// Where loops touch at a corner. Joined: each edge goes on into its neighbour
// across a sector of the face, so that a hole touching the outline or another
// hole is one loop with it and the face's regions that touch there are loops
// of their own. Apart: across a sector outside the face, the other way round.
enum class TouchingLoops { Joined, Apart };

// Appends the closed loops of the edges, each listed once, as point chains,
// each starting at the start point of its first edge; false when some chain
// of edges stays open (it is left out).
bool TraceBoundaryLoops(const std::vector<const EdgeNode*>& edges, TouchingLoops touching,
                        std::vector<BoundaryLoop>& loops);

}  // namespace kiv
