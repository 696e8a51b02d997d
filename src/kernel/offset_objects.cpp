/*
 * Computes the points of a parallel curve, evolvent or parallel polygon from an object's point
 * chain and makes a new polyline of them; the source is only read. Curves are first tried as
 * conics, and the spline route takes over when that yields no points. The closed flag travels with
 * the points, since a derived curve may be open where its source was closed.
 */
#include "kernel/offset_objects.h"

#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "geometry/chain_measures.h"
#include "geometry/curve_chains.h"
#include "geometry/offset_curves.h"
#include "kernel/polyline_objects.h"

namespace kiv {

namespace {

// A ring of n points has n edges, an open chain n - 1: four points with four edges are closed,
// with three open.
bool IsClosed(const Objektdaten* object) { return object->edgeCount == object->pointCount; }

ListEnds<PointNode> ChainOf(const Objektdaten* object) { return {object->firstPoint, object->lastPoint}; }

// More than two points become the new polyline; the display list is rebuilt
// from scratch by the caller's redraw.
Objektdaten* CreateResult(const std::vector<Vector3>& points, bool closed, const Objektdaten* source,
                          const FaceQuestion& askFace, const Tell& tell) {
    // A construction that gave up hands over an empty list and ends here too, before anything is
    // created.
    if (points.size() <= 2) return nullptr;
    // This temporary chain just carries the positions into CreatePolylineObject; it is owned here
    // and freed after the call.
    ListEnds<PointNode> chain;
    for (const Vector3& p : points) {
        PointNode* node = NewNode<PointNode>();
        node->position = p;
        Append(node, chain);
    }
    const matrix none;
    Objektdaten* made = CreatePolylineObject(1, CurrentColourName(), source->lineWidth, std::string(), closed,
                                             chain.head, chain.tail, none, none, none, askFace, tell);
    FreeList(chain);
    model().UndoSnapshotPending = 1;
    return made;
}

std::vector<Vector3> SplineRoute(const std::string& mode, const Objektdaten* object, const Plane& plane,
                                 Extended d, const Vector3& start, bool& closed) {
    const int32_t n = object->pointCount;
    matrix x, y, z;
    // The sign carries closedness: a closed curve of 6 points is passed as -6, an open one as 6.
    // From here on the length of the filled arrays counts, not n.
    PolylineToCoordinateArrays(closed ? -n : n, object->firstPoint, object->lastPoint, x, y, z);
    const int32_t count = static_cast<int32_t>(x.size());
    // The evolvent does not use the plane, which may not have been found in this mode, and its
    // result is open.
    if (mode == "E") {
        closed = false;
        return EvolventOfSplineCurve(start, x, y, z, count, PlaneGeneral);
    }
    std::vector<Vector3> points = OffsetSplineCurve(plane, x, y, z, d, count, CoordinatePlaneKind(plane));
    // The offset stays closed only if as many points come back as went in: 40 in and 37 out give
    // an open curve.
    closed = closed && static_cast<int32_t>(points.size()) == count;
    return points;
}

}  // namespace

Objektdaten* BuildOffsetOrEvolvent(const std::string& mode, const Objektdaten* object, Extended d,
                                   const Vector3& start, const FaceQuestion& askFace, const Tell& tell) {
    if (!object || object->pointCount <= 2) return nullptr;
    const ListEnds<PointNode> chain = ChainOf(object);
    // A curve with too sharp a turn is refused in both modes, before any construction.
    if (HasTurnOver90Degrees({chain.head, chain.tail})) return nullptr;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList({chain.head, chain.tail}, plane, failed);
    // Only the parallel curve needs a plane. An evolvent without one skips the conic attempt and
    // goes straight to the spline route.
    if (mode == "P" && failed != 0) return nullptr;
    bool closed = IsClosed(object);
    std::vector<Vector3> points;
    if (mode == "P") points = OffsetConicCurve(chain, plane, d, closed);
    if (mode == "E" && failed == 0) points = EvolventOfConicCurve(start, chain, plane, closed);
    // Cleared only once there are points, as the spline route still has to know whether the source
    // is closed.
    if (mode == "E" && !points.empty()) closed = false;
    if (points.empty()) points = SplineRoute(mode, object, plane, d, start, closed);
    return CreateResult(points, closed, object, askFace, tell);
}

Objektdaten* BuildParallelPolygon(const Objektdaten* object, Extended d, const FaceQuestion& askFace,
                                  const Tell& tell) {
    if (!object || object->pointCount < 2) return nullptr;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList({object->firstPoint, object->lastPoint}, plane, failed);
    // No plane, no polygon: there is no spline fallback here, and the result keeps the closedness
    // of its source.
    if (failed != 0) return nullptr;
    const bool closed = IsClosed(object);
    return CreateResult(ParallelPolygon({object->firstPoint, object->lastPoint}, plane, d, closed), closed, object,
                        askFace, tell);
}

}  // namespace kiv
