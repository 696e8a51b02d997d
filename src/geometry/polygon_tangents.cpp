/*
 * Approximates a curve given only as a chain of points by a circle around one vertex, and finds
 * where a tangent touches it. The chain is first narrowed to vertices where the line passes
 * without crossing, and the one nearest the pick is kept. The circle through that vertex and its
 * two neighbours then gives the touching point in closed form. That point is finally matched to an
 * existing chain point or to one of the two edges beside the vertex.
 */
#include "geometry/polygon_tangents.h"

#include <cmath>
#include <vector>

#include "core/circles.h"
#include "core/list.h"
#include "core/object_searches.h"
#include "core/point_lists.h"

namespace kiv {

namespace {

ListEnds<PointNode> ChainOf(const Objektdaten* object) { return {object->firstPoint, object->lastPoint}; }

// The plane through the tangent line that stands upright on the curve's plane.
Plane TestPlane(int mode, const Vector3& n, const Vector3& p, const Vector3& s, const Vector3& c) {
    Plane plane;
    int32_t failed = 1;
    if (mode == 0) PlaneThroughPoints(p, c, p + n, plane, failed);
    else PlaneThroughPoints(c, c + s, c + s + n, plane, failed);
    return plane;
}

// Vertices whose neighbours both lie on one side of the test plane; an open
// chain skips its ends, a closed one wraps.
std::vector<PointNode*> SupportingVertices(int mode, const Objektdaten* object, const Vector3& n,
                                           const Vector3& p, const Vector3& s) {
    const ListEnds<PointNode> chain = ChainOf(object);
    // A ring has as many edges as points, an open chain one fewer: three points with three edges
    // are closed, with two open.
    const bool closed = object->edgeCount == object->pointCount;
    std::vector<PointNode*> found;
    for (PointNode* c : chain) {
        PointNode *a = nullptr, *b = nullptr;
        PointNeighbours(closed, c, chain, a, b);
        if (!a || !b) continue;
        const Plane test = TestPlane(mode, n, p, s, c->position);
        // Distances 2 and 3 give 6 and keep the vertex, 2 and -3 give -6 and drop it. A neighbour
        // lying on the plane gives 0 and counts as supporting.
        if (PointPlaneDistance(a->position, test) * PointPlaneDistance(b->position, test) >= 0) found.push_back(c);
    }
    return found;
}

// The touching point on the circle (M, r) nearer to V; false when P lies inside.
bool CircleTouch(int mode, const Vector3& n, const Vector3& p, const Vector3& s, const Vector3& m, Extended r,
                 const Vector3& v, Vector3& t) {
    Vector3 x1, x2;
    if (mode == 1) {
        // Where the tangent runs along s the radius is perpendicular to s, so the two candidates
        // are opposite ends of a diameter.
        const Vector3 u = Unit(Cross(n, s));
        x1 = m + r * u;
        x2 = m - r * u;
    } else {
        const Extended d = PointDistance(m, p);
        if (d < ZeroEpsilon) return false;
        // The chord joining both touching points crosses MP at r²/d from M, and the radicand is
        // half its length squared. With r = 3 and d = 5, foot is 1.8 and the radicand 1.8 · 3.2 =
        // 5.76, so the points lie 2.4 either side. With d = 2 it is negative: no tangent.
        const Extended foot = r * r / d, radicand = foot * (d - foot);
        if (radicand < 0) return false;
        const Vector3 e = (1 / d) * (p - m), w = Unit(Cross(e, n));
        const Vector3 f = m + foot * e;
        x1 = f + sqrtl(radicand) * w;
        x2 = f - sqrtl(radicand) * w;
    }
    t = PointDistance(x2, v) < PointDistance(x1, v) ? x2 : x1;
    return true;
}

}  // namespace

PointNode* NearestVertexTo(const std::vector<PointNode*>& vertices, const Vector3& pick) {
    PointNode* best = nullptr;
    Extended bestDistance = 1e32L;
    for (PointNode* v : vertices) {
        const Extended d = PointDistance(v->position, pick);
        if (d < bestDistance) {
            bestDistance = d;
            best = v;
        }
    }
    return best;
}

EdgeNode* EdgeHoldingArcPoint(const Objektdaten* object, const Vector3& m, const Vector3& t, PointNode* previous,
                              PointNode* vertex, PointNode* following) {
    const Vector3& a = previous->position;
    // With V at 30 degrees from the predecessor, T at 20 lies on the edge before V and T at 40 on
    // the one after; equal angles take the latter.
    if (AngleBetweenSegments(m, t, m, a) < AngleBetweenSegments(m, vertex->position, m, a))
        return FindEdgeBetween(object, previous, vertex);
    return FindEdgeBetween(object, vertex, following);
}

TangentResult PolygonTangentNear(int mode, const Objektdaten* object, const Vector3& n, const Vector3& p,
                                 const Vector3& s, const Vector3& pickVertex) {
    TangentResult result;
    PointNode* v = NearestVertexTo(SupportingVertices(mode, object, n, p, s), pickVertex);
    if (!v) return result;
    const ListEnds<PointNode> chain = ChainOf(object);
    PointNode *previous = nullptr, *following = nullptr;
    PointNeighbours(object->edgeCount == object->pointCount, v, chain, previous, following);
    if (!previous || !following) return result;
    Plane plane;
    PlaneFromPointNormal(v->position, n, plane);
    Vector3 m;
    Extended r = 0;
    int32_t flag = 1;
    CircleThroughThreePoints(plane, previous->position, v->position, following->position, m, r, flag);
    if (flag != 0 || !CircleTouch(mode, n, p, s, m, r, v->position, result.touch)) return result;
    // Set only once every step that can fail is past, so an early return leaves vertex null.
    result.vertex = v;
    result.split = 1;
    if (PointNode* at = FindPointNear(result.touch, chain)) result.touch = at->position;
    else result.edge = EdgeHoldingArcPoint(object, m, result.touch, previous, v, following);
    return result;
}

}  // namespace kiv
