/*
 * Trims a curve object by repeated small removals: each pass looks for one point without edges or
 * at a dead end, removes that point or its edge, and the search starts again until a pass finds
 * nothing or would take the last edge. Cutting an edge can turn its other end into the next dead
 * end, so a branch shrinks from its tip inwards. Closed loops stay, since their points each have
 * two edges.
 */
#include "kernel/dangling_branches.h"

#include "core/face_removal.h"
#include "core/list.h"
#include "core/object_editing.h"

namespace kiv {

namespace {

// The edges at the point, counted up to two; the first one found in `edge`.
int EdgesAt(const Objektdaten* object, const PointNode* point, EdgeNode*& edge) {
    int count = 0;
    edge = nullptr;
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        if (e->startPoint != point && e->endPoint != point) continue;
        if (!edge) edge = e;
        if (++count == 2) break;
    }
    return count;
}

void DeleteEdgeWithFaces(Objektdaten* object, EdgeNode* edge) {
    bool done = false;
    if (FaceNode* face = edge->face2) RemoveObjectFaces(object, face, done);
    if (FaceNode* face = edge->face1) RemoveObjectFaces(object, face, done);
    RemoveObjectEdge(edge, object, false);
}

enum class Step { Removed, GaveUp, Done };

// Returns after a single removal, because the walk must not continue over nodes just deleted.
Step PruneOnce(Objektdaten* object, PointNode* keep1, PointNode* keep2, std::vector<Vector3>& isolated) {
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
        EdgeNode* edge = nullptr;
        const int count = EdgesAt(object, p, edge);
        // The kept points get no exemption here.
        if (count == 0) {
            isolated.push_back(p->position);
            RemoveObjectPoint(p, object);
            return Step::Removed;
        }
        if (count == 1 && p != keep1 && p != keep2) {
            if (object->edgeCount <= 1) return Step::GaveUp;
            DeleteEdgeWithFaces(object, edge);
            return Step::Removed;
        }
    }
    return Step::Done;
}

}  // namespace

PrunedBranches PruneDanglingPoints(Objektdaten* object, PointNode* keep1, PointNode* keep2) {
    PrunedBranches result;
    if (!object) return result;
    const int32_t edgesAtEntry = object->edgeCount;
    Step step = Step::Removed;
    while (step == Step::Removed) step = PruneOnce(object, keep1, keep2, result.isolatedPoints);
    // Dropping only isolated points leaves this false, as no edge went.
    result.pruned = step == Step::Done && object->edgeCount < edgesAtEntry;
    return result;
}

}  // namespace kiv
