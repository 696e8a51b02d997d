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

// False when the figure has no usable edge or the rectangle would have a side
// of no length.
bool FaceExtremeRectangle(FaceNode* face, RectangleCorners& corners);
bool ExtremeRectangle(Objektdaten* object, const Plane& plane, RectangleCorners& corners);

// The number of edges with an end at the point, each counted once; inB is the
// entry of b for the last of them that b holds, or null.
int CountFaceEdgesAtPoint(FaceNode* face, const Vector3& point, ListEnds<EdgeRefEntry> b, EdgeRefEntry*& inB);
int CountEdgesAtPoint(Objektdaten* object, const Vector3& point, ListEnds<EdgeRefEntry> b, EdgeRefEntry*& inB);

// The edge met farthest back (smallest s <= 0) or ahead (largest s >= 0) along
// m + s·d, ties going to the later edge; distance is that s. A meeting at an
// edge's end counts only where exactly two edges meet or b already holds one of
// them, which is then the edge taken. Null when no edge is met at all.
EdgeNode* FarthestFaceEdgeBackward(FaceNode* face, const Vector3& m, const Vector3& d, ListEnds<EdgeRefEntry> b,
                                   Extended& distance);
EdgeNode* FarthestFaceEdgeForward(FaceNode* face, const Vector3& m, const Vector3& d, ListEnds<EdgeRefEntry> b,
                                  Extended& distance);
EdgeNode* FarthestEdgeBackward(Objektdaten* object, const Vector3& m, const Vector3& d, ListEnds<EdgeRefEntry> b,
                               Extended& distance);
EdgeNode* FarthestEdgeForward(Objektdaten* object, const Vector3& m, const Vector3& d, ListEnds<EdgeRefEntry> b,
                              Extended& distance);

// Appends to the list the extreme edges it does not hold yet, scanning along the
// rectangle's sides, or with turned set along its diagonals' directions (the
// axes turned by 45 degrees). Edges of no length take no part.
void CollectFaceExtremeEdges(int turned, FaceNode* face, EdgeRefEntry*& head, EdgeRefEntry*& tail);
void CollectExtremeEdges(int turned, Objektdaten* object, const Plane& plane, EdgeRefEntry*& head,
                         EdgeRefEntry*& tail);

}  // namespace kiv
