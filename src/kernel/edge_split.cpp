#include "kernel/edge_split.h"

#include "core/list.h"
#include "core/model_state.h"
#include "platform/view_services.h"

namespace kiv {

namespace {

// A use of the new edge right after each use of the old one, so that the
// boundary keeps its order, orientations, inner lines and double uses.
void FollowEdgeUses(FaceNode* face, const EdgeNode* old, EdgeNode* added) {
    for (EdgeUseNode* use = face->firstEdgeUse; use; use = use == face->lastEdgeUse ? nullptr : use->next) {
        if (use->edge != old) continue;
        EdgeUseNode* copy = NewNode<EdgeUseNode>();
        copy->edge = added;
        copy->orientation = use->orientation;
        copy->mark = use->mark;
        InsertAfter(copy, use, face->lastEdgeUse);
        ++face->edgeCount;
        use = copy;
    }
}

PointNode* NewPointAfter(PointNode* s, const Vector3& x) {
    ModelState& m = model();
    PointNode* point = NewNode<PointNode>();
    point->position = x;
    viewServices().projectPoint(x, point->projected);
    InsertAfter(point, s, m.PointListTail);
    point->number = ++m.PointCount;
    return point;
}

EdgeNode* NewEdgeAfter(EdgeNode* edge, PointNode* from) {
    ModelState& m = model();
    EdgeNode* added = NewNode<EdgeNode>();
    added->startPoint = from;
    added->endPoint = edge->endPoint;
    added->face1 = edge->face1;
    added->face2 = edge->face2;
    InsertAfter(added, edge, m.EdgeListTail);
    added->number = ++m.EdgeCount;
    edge->endPoint = from;
    return added;
}

}  // namespace

void SplitEdgeAtPoint(Objektdaten* object, EdgeNode* edge, const Vector3& x) {
    if (!object || !edge || !edge->startPoint || !edge->endPoint) return;
    const Extended shortest = model().NullEdgeLength;
    PointNode* s = edge->startPoint;
    if (PointDistance(x, s->position) < shortest || PointDistance(x, edge->endPoint->position) < shortest) return;
    PointNode* point = NewPointAfter(s, x);
    EdgeNode* added = NewEdgeAfter(edge, point);
    ++object->pointCount;
    ++object->edgeCount;
    // What follows the last node of the object's stretch must stay the object's.
    if (s == object->lastPoint) object->lastPoint = point;
    if (edge == object->lastEdge) object->lastEdge = added;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) FollowEdgeUses(face, edge, added);
}

}  // namespace kiv
