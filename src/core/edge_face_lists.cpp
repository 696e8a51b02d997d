/*
 * Searches the linked lists of objects, edges, faces and edge uses, and edits the uses in a face's
 * boundary. Some searches compare node pointers, others compare positions with PointsEqual, so two
 * points at one place can match in one and differ in the other. EdgeUseOfEdge is the shared search
 * behind EdgeUsesContainEdge, OtherFaceWithEdge and FreeUsesOfEdge. FindSegmentObject and
 * OtherFaceWithEdge walk the lists of the model itself; the others work on what the caller passes.
 */
#include "core/edge_face_lists.h"

#include "core/model_state.h"

namespace kiv {

Objektdaten* ObjectWithEdge(const EdgeNode* edge, ListEnds<Objektdaten> objects) {
    if (!edge) return nullptr;
    for (Objektdaten* object : objects)
        if (object->visible == 1 && IndexOf(edge, object->firstEdge, object->lastEdge) > 0)
            return object;
    return nullptr;
}

EdgeNode* EdgeBetween(const PointNode* p, const PointNode* q, const Objektdaten* object) {
    if (!object) return nullptr;
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge))
        if ((edge->startPoint == p && edge->endPoint == q)
            || (edge->startPoint == q && edge->endPoint == p))
            return edge;
    return nullptr;
}

namespace {
// The first point being followed directly by a different last point proves exactly two points;
// equal, non-null edge ends prove exactly one edge.
bool IsSingleSegment(const Objektdaten* object) {
    const PointNode* p = object->firstPoint;
    return p && p != object->lastPoint && p->next == object->lastPoint && object->firstEdge
        && object->firstEdge == object->lastEdge && !object->firstFace;
}
}  // namespace

// Positions are compared, so a segment object with point nodes of its own is found as well.
Objektdaten* FindSegmentObject(const EdgeNode* edge) {
    if (!edge || !edge->startPoint || !edge->endPoint) return nullptr;
    const Vector3& a = edge->startPoint->position;
    const Vector3& b = edge->endPoint->position;
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!IsSingleSegment(object)) continue;
        const Vector3& p = object->firstPoint->position;
        const Vector3& q = object->lastPoint->position;
        if ((PointsEqual(p, a) && PointsEqual(q, b)) || (PointsEqual(p, b) && PointsEqual(q, a)))
            return object;
    }
    return nullptr;
}

bool ObjectIsClosed(const Objektdaten* object) {
    if (!object || !object->firstEdge) return false;
    // An edge with the same face on both sides counts as open, just like one that lacks a face.
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge))
        if (!edge->face1 || !edge->face2 || edge->face1 == edge->face2) return false;
    return true;
}

// The last test covers an edge with the given face on both sides, which has no other face. For a
// face that is not at the edge at all, face1 comes back.
FaceNode* OtherFaceOfEdge(const EdgeNode* edge, const FaceNode* face) {
    FaceNode* other = edge->face1 == face ? edge->face2 : edge->face1;
    return other == face ? nullptr : other;
}

// `end` must be one of the edge's own nodes; for any other node the start point is returned.
const PointNode* FarEnd(const EdgeNode* edge, const PointNode* end) {
    return edge->startPoint == end ? edge->endPoint : edge->startPoint;
}

// Looks through the boundaries instead of the edge's face1 and face2, so it also finds a face that
// those two fields do not name.
FaceNode* OtherFaceWithEdge(const EdgeNode* edge, const FaceNode* faceA, const FaceNode* faceB) {
    ModelState& m = model();
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        if (face != faceA && face != faceB
            && EdgeUsesContainEdge(edge, {face->firstEdgeUse, face->lastEdgeUse}))
            return face;
    return nullptr;
}

bool EdgeUsesTouchPoint(const Vector3& position, ListEnds<EdgeUseNode> uses) {
    for (const EdgeUseNode* use : uses) {
        const EdgeNode* edge = use->edge;
        if (!edge) continue;
        if ((edge->startPoint && PointsEqual(edge->startPoint->position, position))
            || (edge->endPoint && PointsEqual(edge->endPoint->position, position)))
            return true;
    }
    return false;
}

bool EdgeUsesContainEdge(const EdgeNode* edge, ListEnds<EdgeUseNode> uses) {
    return EdgeUseOfEdge(edge, uses) != nullptr;
}

EdgeUseNode* EdgeUseOfEdge(const EdgeNode* edge, ListEnds<EdgeUseNode> uses) {
    if (!edge) return nullptr;
    for (EdgeUseNode* use : uses)
        if (use->edge == edge) return use;
    return nullptr;
}

void FreeUsesOfEdge(FaceNode* face, const EdgeNode* edge, bool everyUse) {
    // The search restarts at the head after each removal, so a freed use is never followed.
    // edgeCount drops with each one to stay in step with the chain.
    while (EdgeUseNode* use = EdgeUseOfEdge(edge, {face->firstEdgeUse, face->lastEdgeUse})) {
        Unlink(use, face->firstEdgeUse, face->lastEdgeUse);
        FreeNode(use);
        --face->edgeCount;
        if (!everyUse) return;
    }
}

// Compares the nodes themselves: edges whose separate end nodes merely share positions do not
// match.
bool SameEnds(const EdgeNode* a, const EdgeNode* b) {
    return (a->startPoint == b->startPoint && a->endPoint == b->endPoint) ||
           (a->startPoint == b->endPoint && a->endPoint == b->startPoint);
}

// Each matching use is changed in place, so the order of the boundary and edgeCount stay as they
// are. A face that already used `to` then holds more than one use of it.
bool RedirectEdgeUses(FaceNode* face, const EdgeNode* from, EdgeNode* to) {
    bool used = false;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->edge == from) {
            use->edge = to;
            used = true;
        }
    return used;
}

bool FaceRefListContains(const FaceNode* face, ListEnds<FaceRefEntry> refs) {
    // Without this a null face would match an entry whose face is null.
    if (!face) return false;
    for (const FaceRefEntry* entry : refs)
        if (entry->face == face) return true;
    return false;
}

}  // namespace kiv
