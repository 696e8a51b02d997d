#include "core/object_editing.h"

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/repair_workspace.h"
#include "core/stretch.h"

namespace kiv {

namespace {

bool EdgeTouches(const EdgeNode* edge, const PointNode* point) {
    return edge->startPoint == point || edge->endPoint == point;
}

bool PointInUse(const Objektdaten* object, const PointNode* point) {
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge))
        if (EdgeTouches(edge, point)) return true;
    return false;
}

void AppendUse(FaceNode* face, EdgeNode* edge, uint8_t orientation) {
    EdgeUseNode* use = NewNode<EdgeUseNode>();
    use->edge = edge;
    use->orientation = orientation;
    Append(use, face->firstEdgeUse, face->lastEdgeUse);
    ++face->edgeCount;
}

// A face may use an edge without being named in its face slots (a third face at
// one edge); its use must go too, or it would point at a freed edge.
void FreeRemainingUses(Objektdaten* object, const EdgeNode* edge) {
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) FreeUsesOfEdge(face, edge, true);
}

}  // namespace

bool AppendObjectPoint(PointNode* point, Objektdaten* object) {
    if (!point || !object) return false;
    AddPointToStretch(point, object);
    return true;
}

EdgeNode* CreateObjectEdge(PointNode* start, PointNode* end, Objektdaten* object, uint8_t kind,
                           uint8_t orientation, FaceNode* face1, FaceNode* face2) {
    if (!start || !end || !object) return nullptr;
    EdgeNode* edge = NewNode<EdgeNode>();
    edge->startPoint = start;
    edge->endPoint = end;
    edge->kind = kind;
    edge->face1 = face1;
    edge->face2 = face2;
    AddEdgeToStretch(edge, object);
    if (face1) AppendUse(face1, edge, orientation);
    if (face2) AppendUse(face2, edge, orientation);
    return edge;
}

bool RemoveObjectPoint(PointNode* point, Objektdaten* object) {
    if (!point || !object || PointInUse(object, point)) return false;
    if (!RemovePointFromStretch(point, object)) return false;
    FreeNode(point);
    return true;
}

void UnlinkEdgeFromFaces(EdgeNode* edge) {
    if (!edge) return;
    if (edge->face1) FreeUsesOfEdge(edge->face1, edge, false);
    if (edge->face2) FreeUsesOfEdge(edge->face2, edge, false);
}

bool RemoveObjectEdge(EdgeNode* edge, Objektdaten* object, bool withPoints) {
    if (!edge || !object || IndexOf(edge, object->firstEdge, object->lastEdge) == 0) return false;
    UnlinkEdgeFromFaces(edge);
    FreeRemainingUses(object, edge);
    RemoveEdgeFromStretch(edge, object);
    PointNode* start = edge->startPoint;
    PointNode* end = edge->endPoint;
    FreeNode(edge);
    if (withPoints) {
        // A point that another edge still uses is refused and stays.
        RemoveObjectPoint(start, object);
        if (end != start) RemoveObjectPoint(end, object);
    }
    return true;
}

void RedirectEdgePoints(Objektdaten* object, PointNode* keep, PointNode* drop) {
    if (!object || !keep || !drop) return;
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        if (edge->startPoint == drop) edge->startPoint = keep;
        if (edge->endPoint == drop) edge->endPoint = keep;
    }
}

// A face without edges does not end the walk: a later face's use of `drop`
// would be left pointing at a freed edge.
void ReplaceEdgeInFaces(Objektdaten* object, EdgeNode* keep, EdgeNode* drop) {
    if (!object || !keep || !drop || keep == drop) return;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        if (!RedirectEdgeUses(face, drop, keep)) continue;
        if (!keep->face1) keep->face1 = face;
        else if (!keep->face2) keep->face2 = face;
    }
}

void MergeDuplicateEdge(Objektdaten* object, EdgeNode* keep, EdgeNode* drop) {
    if (!object || !keep || !drop || keep == drop) return;
    if (IndexOf(drop, object->firstEdge, object->lastEdge) == 0) return;
    ReplaceEdgeInFaces(object, keep, drop);
    // No face uses `drop` any more, so its removal leaves every boundary as it is.
    RemoveObjectEdge(drop, object, false);
}

// The points are marked in a repair workspace, which finds a point's edges in
// an index and takes the marked points out of the lists in one walk.
void RemoveIsolatedPoints(Objektdaten* object) {
    if (!object || !object->firstPoint) return;
    RepairWorkspace w(object);
    for (PointNode* point : w.points()) w.RemovePoint(point);  // refuses a point that an edge uses
}

}  // namespace kiv
