#include "kernel/plane_cut_crossings.h"

#include "core/intersections.h"
#include "core/list.h"
#include "geometry/chain_measures.h"
#include "geometry/curve_chains.h"
#include "geometry/object_kinds.h"
#include "kernel/curve_intersections.h"
#include "kernel/edge_split.h"
#include "kernel/object_registration.h"

namespace kiv {

namespace {

bool PlaneCurveParallelTo(const Objektdaten* curve, const Plane& plane) {
    Plane own;
    int32_t failed = 1;
    PlaneOfPointList({curve->firstPoint, curve->lastPoint}, own, failed);
    if (failed != 0) return false;
    Vector3 q, q2, dir;
    int32_t parallel = 0;
    PlanePlaneIntersection(own, plane, q, q2, dir, parallel);
    return parallel != 0;
}

// The closing segment of a closed curve starts at its last point, the last
// segment of an open one at the point before the last: neither is split.
PointNode* StopVertex(const Objektdaten* curve, bool closed) {
    if (closed) return curve->lastPoint;
    PointNode* before = nullptr;
    for (PointNode* p : Walk(curve->firstPoint, curve->lastPoint))
        if (p->next == curve->lastPoint && p != curve->lastPoint) before = p;
    return before;
}

// False when the crossing near the vertex is no new point or could not be put in.
bool InsertCrossingNear(Objektdaten* curve, const PointNode* start, const Plane& plane, const Tell& tell) {
    Objektdaten* object = curve;
    const IntersectionResult r = IntersectCurveWithLineOrPlane(object, 1, plane, {}, {}, start->position);
    if (!r.ok || r.vertex || !r.newVertex || !r.edge || object != curve) return false;
    const int32_t before = curve->pointCount;
    SplitEdgeAtPoint(curve, r.edge, r.point);
    if (curve->pointCount == before) return false;
    ConvertToStoredObject(1, curve, tell);
    return true;
}

}  // namespace

bool OffersExactCrossings(const Objektdaten* object) {
    return object && object->faceCount <= 1 && object->pointCount > 19 && IsSortedPolyline(object);
}

void InsertExactCrossings(Objektdaten* curve, const Plane& plane, const Tell& tell) {
    if (!curve || !curve->firstPoint || PlaneCurveParallelTo(curve, plane)) return;
    const bool closed = curve->pointCount == curve->edgeCount;
    const PointNode* stop = StopVertex(curve, closed);
    while (true) {
        const PointNode* start = ShortestSegmentCrossingPlane(closed, {curve->firstPoint, curve->lastPoint}, plane);
        if (!start || start == stop || !InsertCrossingNear(curve, start, plane, tell)) return;
    }
}

}  // namespace kiv
