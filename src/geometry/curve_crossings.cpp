/*
 * Finds where a curve's edges meet a plane or a line, or where two curves meet, and can then
 * refine the point from the straight edges onto a curve through neighbouring vertices. The Nearest
 * functions come first: they return the crossing with the edge or edges it lies on, and the Move
 * functions take those edges to choose the vertices for a circle or conic. A Move function writes
 * x just before it returns true, so after a false the straight-edge crossing still stands.
 * ConicRootsOnAxis stands apart and solves a conic's equation on the first axis of its frame.
 */
#include "geometry/curve_crossings.h"

#include <cmath>

#include "core/circles.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/point_lists.h"
#include "core/small_geometry.h"

namespace kiv {

namespace {

// Start value for the nearest-so-far searches; any crossing nearer than this replaces it.
constexpr Extended NoDistance = 1e32L;

// A closed curve has as many edges as points, an open one has one edge fewer: four points with
// four edges are closed, with three open.
bool Closed(const Objektdaten* object) { return object->edgeCount == object->pointCount; }

ListEnds<PointNode> ChainOf(const Objektdaten* object) { return {object->firstPoint, object->lastPoint}; }

bool WithinEnds(Extended t) { return t >= 0 && t <= 1; }

// The circle through the edge's ends and the vertex after it, in the given plane.
bool EdgeCircle(const Objektdaten* object, const EdgeNode* edge, const Plane& plane, Vector3& centre,
                Extended& radius) {
    const PointNode* u = VertexAfterEdge(object, edge);
    if (!u) return false;
    int32_t flag = 1;
    CircleThroughThreePoints(plane, edge->startPoint->position, edge->endPoint->position, u->position, centre,
                             radius, flag);
    return flag == 0;
}

Vector2 InFrame(const Vector3& origin, const Vector3& e1, const Vector3& e2, const Vector3& p) {
    Vector2 uv;
    PlaneCoordsOfPoint(origin, e1, e2, p, uv);
    return uv;
}

}  // namespace

// Solves a11 x² + 2 a13 x + a33 = 0, the conic where its second coordinate is 0, and returns the
// number of roots stored. For a11 = 1, a13 = -2, a33 = 3 the value c is 1 and the roots are 3 and
// 1. Entries of roots beyond the returned count are left untouched.
int ConicRootsOnAxis(const Conic& k, Extended roots[2]) {
    if (fabsl(k.a11) < Epsilon && fabsl(k.a13) < Epsilon) return 0;
    // The quadratic term is gone but the linear one is not, so there is one root and the division
    // by a11 below is avoided.
    if (fabsl(k.a11) < Epsilon) {
        roots[0] = -k.a33 / (2 * k.a13);
        return 1;
    }
    const Extended c = k.a13 * k.a13 - k.a11 * k.a33;
    if (c <= -Epsilon * Epsilon) return 0;
    // A c within this narrow band round zero counts as a double root, even when slightly negative;
    // sqrtl below therefore gets positive values only.
    if (fabsl(c) < Epsilon * Epsilon) {
        roots[0] = -k.a13 / k.a11;
        return 1;
    }
    roots[0] = (sqrtl(c) - k.a13) / k.a11;
    roots[1] = (-k.a13 - sqrtl(c)) / k.a11;
    return 2;
}

PointNode* VertexAfterEdge(const Objektdaten* object, const EdgeNode* edge) {
    if (edge != object->lastEdge) return edge->next ? edge->next->endPoint : nullptr;
    // The last edge of a closed curve ends where the first begins, so the vertex after it is the
    // first edge's end.
    if (Closed(object)) return object->firstEdge->endPoint;
    // Nothing follows the last edge of an open curve, so a vertex is looked up by its place in the
    // chain instead, which takes at least three points.
    const long count = Length(object->firstPoint, object->lastPoint);
    return count >= 3 ? At(count - 2, object->firstPoint, object->lastPoint) : nullptr;
}

EdgeCrossing NearestEdgeCrossing(const Objektdaten* object, int kind, const Plane& plane, const Vector3& a,
                                 const Vector3& b, const Vector3& pick) {
    EdgeCrossing best;
    Extended bestDistance = NoDistance;
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        const Vector3& s = e->startPoint->position;
        const Vector3& t = e->endPoint->position;
        Extended along = 0, other = 0;
        Vector3 x;
        int32_t flag = 1;
        // Kind 1 cuts the edges with the plane, any other kind with the line through a and b. In
        // both cases along is the place on the edge, 0 at its start and 1 at its end; the place on
        // the line a-b is not limited.
        if (kind == 1)
            LinePlaneIntersection(s, t - s, plane, along, x, flag);
        else
            LineLineIntersection(a, b, s, t, other, along, x, flag);
        if (flag != 0 || !WithinEnds(along)) continue;
        const Extended d = PointDistance(x, pick);
        // The strict comparison keeps the earlier edge when two are equally near, as when the
        // crossing is their shared vertex.
        if (d < bestDistance) {
            bestDistance = d;
            best = {true, x, e};
        }
    }
    return best;
}

bool MoveCrossingOntoEdgeCircle(const Objektdaten* object, const EdgeNode* edge, int kind, const Plane& plane,
                                const Vector3& a, const Vector3& b, Vector3& x) {
    const PointNode* u = VertexAfterEdge(object, edge);
    if (!u) return false;
    const Vector3& s = edge->startPoint->position;
    const Vector3& t = edge->endPoint->position;
    Plane circlePlane = plane;
    Vector3 lineA = a, lineB = b;
    // For kind 1 the circle lies in the plane of its own three vertices; otherwise the given plane
    // must hold the circle.
    if (kind == 1) {
        int32_t failed = 1;
        PlaneThroughPoints(s, t, u->position, circlePlane, failed);
        // Three vertices on one line span no plane and give no circle, so the crossing stays as it
        // was.
        if (failed != 0) return false;
    }
    Vector3 centre;
    Extended radius = 0;
    if (!EdgeCircle(object, edge, circlePlane, centre, radius)) return false;
    if (kind == 1) {
        Vector3 dir;
        int32_t parallel = 1;
        // The circle can meet the cutting plane only on the line common to both planes, so that
        // line replaces a and b.
        PlanePlaneIntersection(circlePlane, plane, lineA, lineB, dir, parallel);
        if (parallel != 0) return false;
    }
    Vector3 x1, x2;
    uint8_t found = 0;
    // A sphere with the circle's centre and radius meets a line of the circle's plane in the
    // circle's own points.
    LineSphereIntersection(lineA, lineB, centre, radius, x1, x2, found);
    if (!found) return false;
    x = PointDistance(s, x1) > PointDistance(t, x2) ? x2 : x1;
    return true;
}

EdgePairCrossing NearestEdgePairCrossing(const Objektdaten* curve1, const Objektdaten* curve2,
                                         const Vector3& pick1, const Vector3& pick2) {
    EdgePairCrossing best;
    Extended bestValue = NoDistance;
    for (EdgeNode* e1 : Walk(curve1->firstEdge, curve1->lastEdge)) {
        for (EdgeNode* e2 : Walk(curve2->firstEdge, curve2->lastEdge)) {
            Extended s = 0, t = 0;
            Vector3 x;
            int32_t flag = 1;
            LineLineIntersection(e1->startPoint->position, e1->endPoint->position, e2->startPoint->position,
                                 e2->endPoint->position, s, t, x, flag);
            // Both places must lie between their edges' ends; meeting on the prolongation of
            // either edge does not count.
            if (flag != 0 || !WithinEnds(s) || !WithinEnds(t)) continue;
            const Extended d1 = PointDistance(x, pick1);
            const Extended d2 = PointDistance(x, pick2);
            if (d1 < bestValue || d2 < bestValue) {
                bestValue = (d1 + d2) / 2;
                best = {true, x, e1, e2};
            }
        }
    }
    return best;
}

bool MoveCrossingOntoConics(const Objektdaten* curve1, const EdgeNode* edge1, const Objektdaten* curve2,
                            const EdgeNode* edge2, const Plane& plane, Vector3& x) {
    // Five points fix a conic: index 2 is the edge's start point, 0 and 1 are filled with the
    // neighbours on one side, 3 and 4 with those on the other.
    PointNode* p1[5] = {};
    PointNode* p2[5] = {};
    p1[2] = edge1->startPoint;
    p2[2] = edge2->startPoint;
    if (!FourNeighbourPoints(Closed(curve1), p1[2], ChainOf(curve1), p1[0], p1[1], p1[3], p1[4])) return false;
    if (!FourNeighbourPoints(Closed(curve2), p2[2], ChainOf(curve2), p2[0], p2[1], p2[3], p2[4])) return false;
    // Along the sum of the two travel directions both curves are graphs over x near the
    // crossing; curves running antiparallel there give no such axis.
    const Vector3 sum = Unit(p1[2]->position - p1[1]->position) + Unit(p2[2]->position - p2[1]->position);
    // Opposite unit directions add up to zero, and Unit would have no direction to return for e1.
    if (VecLength(sum) < Epsilon) return false;
    const Vector3 origin = Midpoint(p1[0]->position, p2[4]->position);
    const Vector3 e1 = Unit(sum);
    const Vector3 e2 = Unit(Cross(plane.normal, e1));
    Conic k1, k2;
    int32_t proper1 = 0, proper2 = 0;
    Vector2 q1[5], q2[5];
    // Both curves must be expressed in the same origin and axes, or their two conics could not be
    // intersected with each other.
    for (int i = 0; i < 5; ++i) {
        q1[i] = InFrame(origin, e1, e2, p1[i]->position);
        q2[i] = InFrame(origin, e1, e2, p2[i]->position);
    }
    ConicThroughFivePoints(q1[0], q1[1], q1[2], q1[3], q1[4], k1, proper1);
    ConicThroughFivePoints(q2[0], q2[1], q2[2], q2[3], q2[4], k2, proper2);
    if (proper1 != 1 || proper2 != 1) return false;
    Vector2 common;
    int32_t flag = 1;
    // The start points of the two edges go in with the conics, and the common point comes back in
    // frame coordinates, to be turned into space below.
    ConicConicIntersection(q1[2], q2[2], k1, k2, common, flag);
    if (flag != 0) return false;
    PointFromPlaneCoords(origin, e1, e2, common.x, common.y, x);
    return true;
}

bool MoveCrossingOntoCircles(const Objektdaten* curve1, const EdgeNode* edge1, const Objektdaten* curve2,
                             const EdgeNode* edge2, const Plane& plane, const Vector3& pick2, Vector3& x) {
    Vector3 m1, m2;
    Extended r1 = 0, r2 = 0;
    // Both circles are built in the one given plane, as the circle intersection requires; a
    // missing third vertex or a failed circle on either curve ends the attempt.
    if (!EdgeCircle(curve1, edge1, plane, m1, r1) || !EdgeCircle(curve2, edge2, plane, m2, r2)) return false;
    Vector3 x1, x2;
    uint8_t found = 0;
    CircleCircleIntersection(m1, m2, plane, r1, r2, x1, x2, found);
    if (!found) return false;
    // Two circles can meet twice; the point nearer to pick2 is taken, and x1 when both are equally
    // near.
    x = PointDistance(x2, pick2) < PointDistance(x1, pick2) ? x2 : x1;
    return true;
}

}  // namespace kiv
