#pragma once
// Cutting a planar face, holes included, into triangles. The face's boundary
// edge uses are traced into loops, a hole touching the outline or another hole
// at a corner joined to it there; lines drawn inside the face do not count,
// and an edge the face uses twice (a bridge to a hole) cancels out. Loops inside
// an odd number of others are holes. Each outer loop is joined to its holes and
// clipped ear by ear; a grid over the corners keeps the ear tests local, so
// large faces take time about linear in their corner count.

#include <functional>
#include <vector>

#include "core/model_records.h"

namespace kiv {

// The triangles of one face all turn one way, but for a sliver where the
// outline crosses itself within a hair: it turns the other way and takes back
// what the others cover beyond the outline, so that they add up to the face
// and, read with their turns, run each side of it once. A sliver follows the
// triangles it takes from, so that the first triangle turns as the face does.
struct FaceTriangle {
    Vector3 a, b, c;
};

// Asked now and then during long work; true stops it with what is found so far.
using CancelCheck = std::function<bool()>;

// Appends the face's triangles. False when the face could not be covered
// completely (stopped, or a loop that would not close or clip); the triangles
// found are kept. `asBuilt`: of the face as it stood before a Boolean run
// under way added intersection edges to it.
bool BuildFaceTriangles(const FaceNode* face, std::vector<FaceTriangle>& triangles,
                        const CancelCheck& cancelled = {}, bool asBuilt = false);

// The face's closed boundary loops as point chains in tracing order, each
// starting at the start of its first edge; loops that touch at a corner stay
// loops of their own, and regions of the face touching there one loop through
// it; holeOf names for each loop the loop
// whose hole it is, -1 for a loop that bounds the face from outside (an island
// inside a hole too). closed is false when some chain of edges stays open; it
// is not among the loops.
struct FaceBoundary {
    std::vector<std::vector<const PointNode*>> loops;
    std::vector<int> holeOf;
    bool closed = true;
};
FaceBoundary TraceFaceBoundary(const FaceNode* face);

// Area of a space triangle from the cross product (stable for needles).
Extended SpaceTriangleArea(const Vector3& a, const Vector3& b, const Vector3& c);

// The way one face's triangles turn: the cross product of the first.
Vector3 TrianglesTurn(const std::vector<FaceTriangle>& triangles);

// The area they cover, a triangle turning against the others taken away.
// Where one does, the area is that of the face's outline seen along its turn.
Extended TrianglesArea(const std::vector<FaceTriangle>& triangles);

}  // namespace kiv
