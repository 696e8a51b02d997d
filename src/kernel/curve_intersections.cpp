/*
 * Intersects a curve's point chain with a line, a plane or a second curve. A line is first tried
 * against a conic fitted to the chain, and the solution that lies on the chain is taken. A plane,
 * or a line when no conic is recognised, goes to the nearest crossing with a straight edge, which
 * is then moved onto a circle unless a vertex is already there. Two curves are crossed edge
 * against edge, and the point is moved onto conics or, failing that, circles. Callers must look at
 * ok first, since other fields may be filled when a later step fails.
 */
#include "kernel/curve_intersections.h"

#include "core/conics.h"
#include "core/list.h"
#include "core/object_searches.h"
#include "core/point_lists.h"
#include "core/small_geometry.h"
#include "geometry/chain_scale.h"
#include "geometry/curve_crossings.h"
#include "geometry/curve_recognisers.h"
#include "kernel/planar_curve.h"

namespace kiv {

namespace {

bool Closed(const Objektdaten* object) { return object->edgeCount == object->pointCount; }

ListEnds<PointNode> ChainOf(const Objektdaten* object) { return {object->firstPoint, object->lastPoint}; }

// Only the two coordinates within the plane are tested, so the point must already lie in the
// curve's plane.
bool OnConic(const ConicFit& fit, const Vector3& p) {
    Vector2 uv;
    PlaneCoordsOfPoint(fit.origin, fit.axis1, fit.axis2, p, uv);
    return PointOnConic(uv, fit.conic);
}

// A solution taken at an existing vertex when there is one, else with the edge nearest to it;
// the chain is still scaled by factor.
void StoreSolution(const Vector3& scaled, Extended factor, Objektdaten* object, ConicLineSolutions& s) {
    const int i = s.count++;
    s.vertex[i] = FindPointNear(scaled, ChainOf(object));
    s.edge[i] = s.vertex[i] ? nullptr : NearestEdgeToPoint(object, scaled);
    // A vertex gives its own position instead of the computed one, so the result matches the
    // chain's point.
    UnscaleVector(s.vertex[i] ? s.vertex[i]->position : scaled, factor, s.point[i]);
}

// The line through the scaled A and B met with the conic through five vertices spread along
// the chain, in a frame whose x axis is the line.
void SolveOnLine(const Vector3& a, const Vector3& b, bool bOnConic, const Vector3& normal, Extended factor,
                 Objektdaten* object, ConicLineSolutions& s) {
    // Drops an end point the caller has stored, because the line's roots deliver it again.
    s.count = 0;
    if (PointDistance(a, b) < Epsilon) return;
    // The caller comes here only when at least one of A and B is off the conic. If B is on it, A
    // is not, so the origin of the frame is never a point of the curve.
    const Vector3 origin = bOnConic ? a : b;
    const Vector3 e1 = Unit(a - b);
    const Vector3 e2 = Unit(Cross(normal, e1));
    // With 12 vertices k is 2 and the places 1, 3, 5, 7 and 9 are used. Five different vertices
    // need a chain of at least five.
    const long k = Length(object->firstPoint, object->lastPoint) / 5;
    Vector2 q[5];
    for (int i = 0; i < 5; ++i)
        PlaneCoordsOfPoint(origin, e1, e2, At(i * k + 1, object->firstPoint, object->lastPoint)->position, q[i]);
    Conic conic;
    int32_t proper = 0;
    ConicThroughFivePoints(q[0], q[1], q[2], q[3], q[4], conic, proper);
    if (proper != 1) return;
    Extended roots[2] = {};
    const int count = ConicRootsOnAxis(conic, roots);
    for (int i = 0; i < count; ++i) {
        Vector3 x;
        // A root is a distance along the line from the origin; the second coordinate is 0 on the
        // line itself.
        PointFromPlaneCoords(origin, e1, e2, roots[i], 0, x);
        StoreSolution(x, factor, object, s);
    }
}

// The conic solution that lies on the chain, nearer to the pick when both do.
bool ChooseConicSolution(const ConicLineSolutions& s, const Objektdaten* object, const Vector3& pick,
                         IntersectionResult& r) {
    int chosen = -1;
    bool on[2] = {false, false};
    for (int i = 0; i < s.count; ++i) on[i] = IndexOfPointOnChain(s.point[i], Closed(object), ChainOf(object)) != 0;
    if (s.count == 1 && on[0]) chosen = 0;
    if (s.count == 2) {
        if (on[0] && on[1])
            chosen = PointDistance(s.point[0], pick) < PointDistance(s.point[1], pick) ? 0 : 1;
        else if (on[0] || on[1])
            chosen = on[0] ? 0 : 1;
    }
    if (chosen < 0) return false;
    r.point = s.point[chosen];
    r.vertex = s.vertex[chosen];
    r.edge = s.edge[chosen];
    r.newVertex = r.vertex == nullptr;
    r.ok = 1;
    return true;
}

}  // namespace

ConicLineSolutions ConicLineIntersection(const Vector3& b, const Vector3& a, Objektdaten* object) {
    ConicLineSolutions s;
    Extended factor = 1;
    NormalizeChainScale(ChainOf(object), factor);
    const ConicFit fit = RecognizeCurveAsConic(ChainOf(object));
    if (fit.recognised) {
        s.count = 0;
        // Scaling leaves the normal alone but multiplies the plane's distance, so d is divided
        // back to model size.
        s.plane = {fit.plane.normal, fit.plane.d / factor};
        Vector3 sa, sb;
        ScaleVector(a, factor, sa);
        ScaleVector(b, factor, sb);
        const bool bOn = OnConic(fit, sb);
        if (bOn) StoreSolution(sb, factor, object, s);
        const bool aOn = OnConic(fit, sa);
        if (aOn) StoreSolution(sa, factor, object, s);
        // A line meets a conic in at most two points, so when both A and B lie on it they are the
        // whole answer.
        if (!(aOn && bOn)) SolveOnLine(sa, sb, bOn, fit.plane.normal, factor, object, s);
    }
    // Must run on every path, recognised or not, or the object would keep its scaled points.
    UndoChainScale(ChainOf(object), factor);
    return s;
}

IntersectionResult IntersectCurveWithLineOrPlane(Objektdaten*& object, int kind, const Plane& plane,
                                                 const Vector3& a, const Vector3& b, const Vector3& pick) {
    IntersectionResult r;
    Plane curvePlane;
    if (kind == 0) {
        Plane planeA;
        uint8_t okB = 0, okA = 0;
        PreparePlanarCurve(object, b, curvePlane, okB);
        if (!okB) return r;
        // The curve is prepared against each of the two points; only if both planes coincide does
        // the line lie in the curve's plane.
        PreparePlanarCurve(object, a, planeA, okA);
        if (!okA || !PlanesCoincide(true, curvePlane, planeA)) return r;
        const ConicLineSolutions s = ConicLineIntersection(b, a, object);
        // Zero means a conic that the line misses, which ends the search. A count of -1 means no
        // conic and goes on to the straight edges.
        if (s.count == 0) return r;
        if (s.count > 0) {
            ChooseConicSolution(s, object, pick, r);
            return r;
        }
    }
    const EdgeCrossing crossing = NearestEdgeCrossing(object, kind, plane, a, b, pick);
    if (!crossing.found) return r;
    r.point = crossing.point;
    r.vertex = FindPointNear(crossing.point, ChainOf(object));
    if (r.vertex) {
        r.ok = 1;
        return r;
    }
    r.edge = crossing.edge;
    if (!MoveCrossingOntoEdgeCircle(object, crossing.edge, kind, kind == 1 ? plane : curvePlane, a, b, r.point))
        return r;
    r.newVertex = 1;
    r.ok = 1;
    return r;
}

CurvesIntersection IntersectCurves(Objektdaten*& curve1, Objektdaten*& curve2, const Vector3& pick1,
                                   const Vector3& pick2) {
    CurvesIntersection r;
    Plane plane1, plane2;
    uint8_t ok1 = 0, ok2 = 0;
    const Vector3 firstOf2 = curve2->firstPoint->position;
    PreparePlanarCurve(curve1, firstOf2, plane1, ok1);
    if (!ok1) return r;
    // Read after curve1 has been prepared, so it is the first point in the prepared order.
    const Vector3 firstOf1 = curve1->firstPoint->position;
    PreparePlanarCurve(curve2, firstOf1, plane2, ok2);
    if (!ok2 || !PlanesCoincide(true, plane1, plane2)) return r;
    const EdgePairCrossing crossing = NearestEdgePairCrossing(curve1, curve2, pick1, pick2);
    if (!crossing.found) return r;
    r.point = crossing.point;
    r.edge1 = crossing.edge1;
    r.edge2 = crossing.edge2;
    PointNode* v1 = FindPointNear(r.point, ChainOf(curve1));
    PointNode* v2 = FindPointNear(r.point, ChainOf(curve2));
    // A vertex on only one of the curves is not enough: the crossing is then still moved onto the
    // smooth curves.
    if (v1 && v2) {
        r.vertex1 = v1;
        r.vertex2 = v2;
        r.ok = 1;
        return r;
    }
    // Five points are needed to fix a conic, so smaller curves go straight to the circles.
    const bool conics = curve1->pointCount > 4 && curve2->pointCount > 4 &&
                        MoveCrossingOntoConics(curve1, r.edge1, curve2, r.edge2, plane1, r.point);
    if (!conics && !MoveCrossingOntoCircles(curve1, r.edge1, curve2, r.edge2, plane1, pick2, r.point)) return r;
    // The point has moved, so the vertices are looked up afresh; a null one means that curve has
    // no vertex near it.
    r.vertex1 = FindPointNear(r.point, ChainOf(curve1));
    r.vertex2 = FindPointNear(r.point, ChainOf(curve2));
    r.newPoint = 1;
    r.ok = 1;
    return r;
}

}  // namespace kiv
