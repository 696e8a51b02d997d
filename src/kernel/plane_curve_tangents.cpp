#include "kernel/plane_curve_tangents.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/intersections.h"
#include "core/list.h"
#include "core/small_geometry.h"
#include "geometry/chain_scale.h"
#include "geometry/conic_tangents.h"
#include "geometry/curve_chains.h"
#include "geometry/curve_recognisers.h"
#include "kernel/planar_curve.h"

namespace kiv {

namespace {

ListEnds<PointNode> ChainOf(const Objektdaten* object) { return {object->firstPoint, object->lastPoint}; }

Vector3 FootOnPlane(const Vector3& p, const Plane& plane) {
    Extended t = 0;
    Vector3 foot = p;
    int32_t parallel = 1;
    LinePlaneIntersection(p, plane.normal, plane, t, foot, parallel);
    return foot;
}

// Of the edges longer than the distance of their start from T, the one whose start is nearest.
PointNode* StartOfNearestEdge(const Objektdaten* object, const Vector3& t) {
    PointNode* best = nullptr;
    Extended bestDistance = 1e32L;
    for (EdgeNode* e : ListEnds<EdgeNode>{object->firstEdge, object->lastEdge}) {
        const Extended d = PointDistance(e->startPoint->position, t);
        if (d < bestDistance && PointDistance(e->startPoint->position, e->endPoint->position) > d) {
            bestDistance = d;
            best = e->startPoint;
        }
    }
    return best;
}

// The conic's tangents on the chain scaled to standard size; false when P lies on the conic.
bool ConicSolutions(int mode, const Objektdaten* object, const ConicFit& fit, Vector3 p, Vector3 q,
                    Extended factor, ConicTangentPair& pair) {
    ScaleVector(p, factor, p);
    if (mode == 1) {
        ScaleVector(q, factor, q);
        pair = ConicTangentsParallelTo(p, q, ChainOf(object), fit.plane, object);
        return true;
    }
    Vector2 uv;
    PlaneCoordsOfPoint(fit.origin, fit.axis1, fit.axis2, p, uv);
    if (PointOnConic(uv, fit.conic)) return false;
    pair = ConicTangentsFromPoint(p, ChainOf(object), fit.plane, object);
    return true;
}

// The solution touching nearest to the pick (the second on equal distances), in true size.
TangentResult ChooseConicSolution(const Objektdaten* object, const ConicTangentPair& pair, Extended factor,
                                  const Vector3& pick) {
    TangentResult result;
    if (pair.count == 0) return result;
    Vector3 touch[2];
    for (int i = 0; i < pair.count; ++i) UnscaleVector(pair.solutions[i].point, factor, touch[i]);
    const int i = pair.count == 2 && PointDistance(touch[1], pick) <= PointDistance(touch[0], pick) ? 1 : 0;
    result.touch = touch[i];
    result.vertex = pair.solutions[i].vertex;
    result.edge = pair.solutions[i].edge;
    result.split = result.edge ? 1 : 0;
    if (result.vertex) result.touch = result.vertex->position;
    else result.vertex = StartOfNearestEdge(object, result.touch);
    return result;
}

// The tangent of a curve already readied in its plane.
TangentResult TangentOfPreparedCurve(int mode, const Objektdaten* object, const Plane& plane, const Vector3& p,
                                     const Vector3& q, const Vector3& pick) {
    Extended factor = 1;
    NormalizeChainScale(ChainOf(object), factor);
    const ConicFit fit = RecognizeCurveAsConic(ChainOf(object));
    if (!fit.recognised) {
        UndoChainScale(ChainOf(object), factor);
        return PolygonTangentNear(mode, object, plane.normal, p, q - p, pick);
    }
    ConicTangentPair pair;
    const bool off = ConicSolutions(mode, object, fit, p, q, factor, pair);
    UndoChainScale(ChainOf(object), factor);
    return off ? ChooseConicSolution(object, pair, factor, pick) : TangentResult{};
}

// Readies the curve; mode 1 also drops P and Q into its plane.
bool PrepareForTangent(int mode, Objektdaten*& object, Vector3& p, Vector3& q, Plane& plane) {
    if (!object) return false;
    int32_t failed = 1;
    PlaneOfPointList(ListEnds<const PointNode>{object->firstPoint, object->lastPoint}, plane, failed);
    if (failed != 0) return false;
    if (mode == 1) {
        Extended t = 0;
        Vector3 x;
        int32_t parallel = 0;
        LinePlaneIntersection(p, q - p, plane, t, x, parallel);
        if (parallel == 0) return false;
        p = FootOnPlane(p, plane);
        q = FootOnPlane(q, plane);
    }
    uint8_t ok = 0;
    PreparePlanarCurve(object, mode == 0 ? p : q, plane, ok);
    return ok == 1;
}

}  // namespace

TangentResult TangentToPlaneCurve(int mode, Objektdaten*& object, const Vector3& p, const Vector3& q,
                                  const Vector3& pickVertex) {
    Vector3 a = p, b = q;
    Plane plane;
    if (!PrepareForTangent(mode, object, a, b, plane)) return {};
    return TangentOfPreparedCurve(mode, object, plane, a, b, pickVertex);
}

namespace {

// The alternating tangents from one curve's touching point to the other; false when a round finds none.
bool AlternateTangents(Objektdaten* curve1, Objektdaten* curve2, const Plane& plane1, const Plane& plane2,
                       const Vector3& pick1, const Vector3& pick2, CommonTangent& result) {
    TangentResult& t1 = result.first;
    TangentResult& t2 = result.second;
    t2 = TangentOfPreparedCurve(0, curve2, plane2, pick1, pick1, pick2);
    if (!t2.vertex) return false;
    t1 = TangentOfPreparedCurve(0, curve1, plane1, t2.vertex->position, t2.vertex->position, pick1);
    if (!t1.vertex) return false;
    for (int round = 0; round < 500; ++round) {
        const Vector3 before1 = t1.touch, before2 = t2.touch;
        t2 = TangentOfPreparedCurve(0, curve2, plane2, t1.touch, t1.touch, pick2);
        if (!t2.vertex) return false;
        t1 = TangentOfPreparedCurve(0, curve1, plane1, t2.touch, t2.touch, pick1);
        if (!t1.vertex) return false;
        if (PointDistance(before1, t1.touch) < Epsilon / 100 && PointDistance(before2, t2.touch) < Epsilon / 100)
            return true;
    }
    return false;
}

struct NearestEdge {
    EdgeNode* edge = nullptr;
    Vector3 foot;
    Extended distance = 1e32L;
};

NearestEdge NearestEdgeOf(const Objektdaten* object, const Vector3& p) {
    NearestEdge best;
    for (EdgeNode* e : ListEnds<EdgeNode>{object->firstEdge, object->lastEdge}) {
        const Vector3 a = e->startPoint->position, d = e->endPoint->position - a;
        const Extended length2 = VecDot(d, d);
        if (length2 <= 0) continue;
        const Extended t = std::clamp(VecDot(p - a, d) / length2, Extended(0), Extended(1));
        const Vector3 foot = a + t * d;
        if (PointDistance(p, foot) < best.distance) best = {e, foot, PointDistance(p, foot)};
    }
    return best;
}

// The local circle of the chain at a vertex: centre and radius.
bool LocalCircle(const Objektdaten* object, PointNode* vertex, Vector3& centre, Extended& radius) {
    Plane plane;
    Vector3 tangent;
    return CurveTangentByCircle(vertex, object->edgeCount == object->pointCount, ChainOf(object), plane, tangent,
                                centre, radius);
}

// The point K on the curve: its vertex there, else the edge that holds it.
TangentResult OnCurveAt(const Objektdaten* object, const Vector3& k) {
    EdgeNode* e = NearestEdgeOf(object, k).edge;
    if (PointsEqual(e->startPoint->position, k)) return {e->startPoint->position, e->startPoint, nullptr, 0};
    if (PointsEqual(e->endPoint->position, k)) return {e->endPoint->position, e->endPoint, nullptr, 0};
    return {k, e->startPoint, e, 1};
}

// Curves that touch share their tangent at the touching point. No alternation
// reaches it, since a point on a curve has no tangent to it from outside. Near
// the vertex of curve 1 nearest to the pick that lies on curve 2 (within a
// small part of the edge there) where both run alike, the two local circles
// touch; their centres' line stands upright on the tangent.
bool TangentAtTouchingPoint(Objektdaten* curve1, Objektdaten* curve2, const Vector3& pick1, const Vector3& normal,
                            CommonTangent& result) {
    constexpr Extended EdgeShare = 0.05L, AngleTolerance = 0.1L;
    PointNode* best = nullptr;
    Vector3 m1, m2;
    Extended r1 = 0;
    for (PointNode* v : ChainOf(curve1)) {
        const NearestEdge near = NearestEdgeOf(curve2, v->position);
        if (!near.edge) continue;
        const Vector3 a = near.edge->startPoint->position, b = near.edge->endPoint->position;
        if (near.distance > EdgeShare * PointDistance(a, b)) continue;
        if (best && PointDistance(v->position, pick1) >= PointDistance(best->position, pick1)) continue;
        Vector3 c1, c2;
        Extended radius1 = 0, radius2 = 0;
        if (!LocalCircle(curve1, v, c1, radius1) || !LocalCircle(curve2, near.edge->startPoint, c2, radius2)) continue;
        const Vector3 across = Unit(Cross(normal, c2 - c1));
        if (VecLength(Cross(across, Unit(b - a))) > sinl(AngleTolerance)) continue;
        best = v;
        m1 = c1;
        m2 = c2;
        r1 = radius1;
    }
    if (!best || PointsEqual(m1, m2)) return false;
    const Vector3 u = Unit(m2 - m1);
    const Vector3 k1 = m1 + r1 * u, k2 = m1 - r1 * u;
    const Vector3 k = PointDistance(k1, best->position) <= PointDistance(k2, best->position) ? k1 : k2;
    result.first = OnCurveAt(curve1, k);
    result.second = OnCurveAt(curve2, k);
    result.second.touch = result.first.touch;
    result.direction = Unit(Cross(normal, u));
    return true;
}

}  // namespace

CommonTangent CommonTangentOfCurves(Objektdaten*& curve1, Objektdaten*& curve2, const Vector3& pick1,
                                    const Vector3& pick2) {
    CommonTangent result;
    Plane plane1, plane2;
    uint8_t ok1 = 0, ok2 = 0;
    if (!curve1 || !curve2) return result;
    PreparePlanarCurve(curve2, pick1, plane2, ok2);
    if (ok2 == 1) PreparePlanarCurve(curve1, pick2, plane1, ok1);
    if (ok1 != 1 || !PlanesCoincide(true, plane1, plane2)) return result;
    // Readied once: the rounds only move points along the curves.
    if (AlternateTangents(curve1, curve2, plane1, plane2, pick1, pick2, result)) {
        result.found = true;
        return result;
    }
    result = {};
    result.found = TangentAtTouchingPoint(curve1, curve2, pick1, plane1.normal, result);
    return result;
}

}  // namespace kiv
