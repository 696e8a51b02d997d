#pragma once
// Searches of an object for duplicate, null and degenerate elements, and the
// other questions the repair passes and the modelling operations ask of an
// object. Positions are compared with PointsEqual; two edges have the same
// endpoints when their end positions are equal in either order.

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/point_lists.h"

namespace kiv {

// The first other point of the object at the point's position.
PointNode* FindDuplicatePoint(const Objektdaten* object, const PointNode* point);
// The first point of the object that has a duplicate, and that duplicate (which
// comes later in the stretch); both nil when there is none.
void FindDuplicatePointPair(const Objektdaten* object, PointNode*& keep, PointNode*& drop);

// The first other edge of the object with the edge's endpoints.
EdgeNode* FindDuplicateEdge(const Objektdaten* object, const EdgeNode* edge);
// The first edge that has a duplicate, and the duplicate (later in the stretch);
// both nil when there is none.
void FindDuplicateEdgePair(const Objektdaten* object, EdgeNode*& keep, EdgeNode*& drop);
// The same walk, but `keep` is always the last edge examined: the object's last
// edge when no pair is found.
void ScanDuplicateEdges(const Objektdaten* object, EdgeNode*& keep, EdgeNode*& drop);

// The first edge shorter than NullEdgeLength.
EdgeNode* FindNullEdge(const Objektdaten* object);
// The first face with at most two edges.
FaceNode* FindDegenerateFace(const Objektdaten* object);

// The face (none: false) uses the edge.
bool FaceUsesEdge(const FaceNode* face, const EdgeNode* edge);
// The face's boundary uses an edge between the two positions.
bool FaceHasEdgeAt(const Vector3& a, const Vector3& b, const FaceNode* face);
// Another use of the face whose edge has the endpoints of the use's edge.
EdgeUseNode* FindCoincidentEdgeUse(const EdgeUseNode* use, const FaceNode* face);

// The object's edge joining the two point nodes, in either direction.
inline EdgeNode* FindEdgeBetween(const Objektdaten* object, const PointNode* p, const PointNode* q) {
    return EdgeBetween(p, q, object);
}

// Some edge of the list has the endpoints of the edge.
bool CoincidentEdgeInList(const EdgeNode* edge, ListEnds<EdgeNode> edges);
// Appends a reference to every edge of the object with the edge's endpoints,
// the edge itself included.
void CollectCoincidentEdges(const Objektdaten* object, const EdgeNode* edge, EdgeRefEntry*& head,
                            EdgeRefEntry*& tail);

// Of the edges AB longer than both |P − A| and |P − B|, the one with the
// smallest |P − A| + |P − B|; nil when none qualifies.
EdgeNode* NearestEdgeToPoint(const Objektdaten* object, const Vector3& p);

// The only edge of the object, other than `excluded`, with an end at the point's
// position: which = 1 when it starts there, 2 when it ends there. which = 0 and
// edge nil when no edge or more than one end is there.
void FindOnlyEdgeAtPoint(const Objektdaten* object, const EdgeNode* excluded, const PointNode* point,
                         int& which, EdgeNode*& edge);

// 2 when no other edge of the object shares the edge's end node, 1 when the end
// is shared and the start is not, 0 when both are shared.
int FreeEdgeEnd(const Objektdaten* object, const EdgeNode* edge);

// Every point of a has an equal point in b.
inline bool EveryPointInObject(const Objektdaten* a, const Objektdaten* b) {
    return ObjectPointsContained(a, b);
}
// Every edge of a is an edge of the boundary of b's first face; false when b
// has no face.
bool EveryEdgeInFirstFace(const Objektdaten* a, const Objektdaten* b);
// The first ordered pair of different selected objects with equal counts whose
// points and edges all lie in the other's points and first face; both nil when none.
void FindDuplicateSelectedPair(Objektdaten*& a, Objektdaten*& b);

Extended TotalEdgeLength(const Objektdaten* object);
Extended FacePerimeter(const FaceNode* face);

// The length of the shortest edge (1e32 when none qualifies) of the object, or
// with a nil object of every object (mode 0) or of the selection (mode 1).
// Faded objects, text objects and objects of a locked group are skipped.
Extended ShortestEdgeLength(const Objektdaten* object, int mode);

}  // namespace kiv
