#pragma once
// What the edge, face, face-reference and edge-use lists add to the list
// contract of list.h: the searches over them. A face's edge uses, from
// firstEdgeUse to lastEdgeUse, are its boundary; Unlink reports whether the
// use was found.

#include "core/list.h"

namespace kiv {

// The first visible object of the list whose edges include the edge.
Objektdaten* ObjectWithEdge(const EdgeNode* edge, ListEnds<Objektdaten> objects);
// The object's edge joining the two point nodes, in either direction.
EdgeNode* EdgeBetween(const PointNode* p, const PointNode* q, const Objektdaten* object);
// The first object of the model, visible or not, that is a single segment
// (two points, one edge, no face) with the edge's end positions in either order.
Objektdaten* FindSegmentObject(const EdgeNode* edge);
// Every edge of the object lies between two different faces; false for an
// object without edges.
bool ObjectIsClosed(const Objektdaten* object);
// The two edges join the same two point nodes, in either direction.
bool SameEnds(const EdgeNode* a, const EdgeNode* b);
// The face of the edge that is not the given one; nil when it has none.
FaceNode* OtherFaceOfEdge(const EdgeNode* edge, const FaceNode* face);
// The end of the edge that is not `end`.
const PointNode* FarEnd(const EdgeNode* edge, const PointNode* end);
// The first face of the model other than faceA and faceB whose boundary uses the edge.
FaceNode* OtherFaceWithEdge(const EdgeNode* edge, const FaceNode* faceA, const FaceNode* faceB);

// Some use's edge starts or ends at the position.
bool EdgeUsesTouchPoint(const Vector3& position, ListEnds<EdgeUseNode> uses);
bool EdgeUsesContainEdge(const EdgeNode* edge, ListEnds<EdgeUseNode> uses);
// The first use of the edge (FindEdgeUse); nil when none or the chain is empty.
EdgeUseNode* EdgeUseOfEdge(const EdgeNode* edge, ListEnds<EdgeUseNode> uses);
// Frees the first use of the edge in the face's boundary, or every use.
void FreeUsesOfEdge(FaceNode* face, const EdgeNode* edge, bool everyUse);
// Points the face's uses of `from` at `to`; false when the face does not use `from`.
bool RedirectEdgeUses(FaceNode* face, const EdgeNode* from, EdgeNode* to);

bool FaceRefListContains(const FaceNode* face, ListEnds<FaceRefEntry> refs);

}  // namespace kiv
