#pragma once
// The edges at the extremes of a plane figure. A line is laid from the midpoint
// of every edge along each side of a rectangle around the figure, and the edges
// it meets farthest back and farthest ahead are kept: for a face with holes they
// are, as a rule, its outer boundary. One algorithm serves a face (its boundary
// edge uses, in its stored plane) and an object (its edges, in a plane given).

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// Three corners of a rectangle around a figure in its plane: a and c on the side
// along the figure's first edge that spans a plane with the normal, a and b
// across it.
struct RectangleCorners {
    Vector3 a, b, c;
};

// False when the face has no usable edge or the rectangle would have a side
// of no length.
bool FaceExtremeRectangle(FaceNode* face, RectangleCorners& corners);

// Appends to the list the extreme edges it does not hold yet, scanning along the
// rectangle's sides, or with turned set along its diagonals' directions (the
// axes turned by 45 degrees). Edges of no length take no part. A line meeting
// a corner counts only where two edges meet or the list holds one of them.
void CollectFaceExtremeEdges(int turned, FaceNode* face, EdgeRefEntry*& head, EdgeRefEntry*& tail);
void CollectExtremeEdges(int turned, Objektdaten* object, const Plane& plane, EdgeRefEntry*& head,
                         EdgeRefEntry*& tail);

}  // namespace kiv
