#pragma once
// Making a constructed point a vertex of a curve: the edge that carries it is
// split in two.

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// Inserts x into the object's edge (S, T): a new point after S in the point
// list, a new edge (x, T) after the edge, which now ends at x. Global and
// object counts and list ends follow; the new point is projected. Every face
// use of the edge gains a use of the new edge right after it, with the same
// orientation and mark, so inner lines, orientations and double uses survive.
// Nothing happens when x lies within NullEdgeLength of S or T.
void SplitEdgeAtPoint(Objektdaten* object, EdgeNode* edge, const Vector3& x);

}  // namespace kiv
