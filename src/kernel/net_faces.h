#pragma once
// Laying one face of a source object into a net by a rigid motion, and the
// questions the net commands ask about faces and net edges.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"

namespace kiv {

// Where a face goes: its corners a, b, c move so that a lands on q1, b on the
// ray from q1 through q2 and c on q3's side of that line.
struct NetPlacement {
    Vector3 a, b, c;
    Vector3 q1, q2, q3;
};

// The start and end of every boundary use of the face, in order, moved as the
// placement asks. A failure carrying the text to show when the motion is
// undefined.
Outcome<std::vector<Vector3>> MovedFaceEnds(const FaceNode* face, const NetPlacement& place);

// Moves every boundary edge of the face into the net face: end points found
// among the net's points or added, an edge made for each with the mark of its
// use. With sourceKinds the edges keep their kinds, else they are normal.
// When the edge is the connecting one, q1 and q2 become its moved end points.
// The net's inside point, bounds and visibility follow. Nothing is laid for a
// missing operand (a failure without text) or an undefined motion (with the
// text to show).
Status LayFaceIntoNet(const EdgeNode* connectingEdge, const FaceNode* face, FaceNode* netFace, NetPlacement& place,
                    Objektdaten* net, bool sourceKinds);

// The same with the face's ends already moved (MovedFaceEnds).
void LayMovedFace(const EdgeNode* connectingEdge, const FaceNode* face, const std::vector<Vector3>& ends,
                  FaceNode* netFace, NetPlacement& place, Objektdaten* net, bool sourceKinds);

// The first face whose boundary touches all three points; nil when none.
FaceNode* FindFaceWithThreePoints(const Objektdaten* object, const Vector3& p1, const Vector3& p2,
                                  const Vector3& p3);

// The midpoint of q1 q2 moved 0.01 to the given side (+1 or -1) of that line
// in the plane.
Vector3 PointBesideNetEdge(int side, const Vector3& q1, const Vector3& q2, const Plane& plane);

// The side (+1 or -1) of the net edge q1 q2 whose point 0.01 beside it lies
// outside the net face, + when both do; 0 when both lie inside or on it.
int FreeSideOfNetEdge(FaceNode* netFace, const Vector3& q1, const Vector3& q2);

}  // namespace kiv
