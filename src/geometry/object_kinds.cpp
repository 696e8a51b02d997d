/*
 * Answers from an object's own lists and flags whether its edges form an ordered chain and whether
 * it is flat, without changing the object.
 */
#include "geometry/object_kinds.h"

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/vectors.h"
#include "geometry/curve_chains.h"

namespace kiv {

namespace {

bool EdgesFollowEachOther(const Objektdaten* object) {
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        // The last edge has no follower to compare, so whether a closed chain meets its own start
        // is not tested.
        if (edge == object->lastEdge) break;
        if (!PointsEqual(edge->endPoint->position, edge->next->startPoint->position)) return false;
    }
    return true;
}

bool PointsJoinedInOrder(const Objektdaten* object) {
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
        if (point == object->lastPoint) break;
        if (!EdgeBetween(point, point->next, object)) return false;
    }
    return true;
}

}  // namespace

bool IsSortedPolyline(const Objektdaten* object) {
    if (!object || object->edgeCount < 2 || object->faceCount > 1 || !object->firstEdge) return false;
    return EdgesFollowEachOther(object) && PointsJoinedInOrder(object);
}

bool IsPlaneFigure(const Objektdaten* object) {
    if (!object || object->convex || object->modelled) return false;
    // Two points or fewer lie in some plane anyway, so no plane is fitted.
    if (object->pointCount < 3) return true;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList({object->firstPoint, object->lastPoint}, plane, failed);
    return failed == 0;
}

}  // namespace kiv
