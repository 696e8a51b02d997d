/*
 * Tests whether a vertex chain lies on one circle or one conic, and computes unit tangents at a
 * vertex from the curve its neighbours define. The conic work is done in two dimensions: a frame
 * is laid with its origin at the midpoint of a chord, points are turned into coordinates in it,
 * and a tangent is carried back to space along the frame's axes. The two recognisers fit a curve
 * through a few vertices and then measure the chain against it. No state is kept between calls,
 * and degenerate input shows in the return value.
 */
#include "geometry/curve_recognisers.h"

#include <cmath>

#include "core/circles.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/point_lists.h"
#include "core/small_geometry.h"
#include "geometry/curve_chains.h"

namespace kiv {

namespace {

// The circle through three points; false when they span no plane or circle.
bool CircleThrough(const Vector3& a, const Vector3& b, const Vector3& c, Plane& plane, Vector3& centre,
                   Extended& radius) {
    int32_t failed = 1;
    PlaneThroughPoints(a, b, c, plane, failed);
    if (failed != 0) return false;
    int32_t flag = 1;
    CircleThroughThreePoints(plane, a, b, c, centre, radius, flag);
    return flag == 0;
}

// The vertex's neighbours; an open chain's end borrows the vertex two places
// along, so that its circle is that of the end and the next two vertices.
void CircleNeighbours(bool closed, PointNode* vertex, ListEnds<PointNode> chain, PointNode*& before,
                      PointNode*& after) {
    PointNeighbours(closed, vertex, chain, before, after);
    if (!before && after) before = after == chain.tail ? nullptr : after->next;
    // For the tail n this takes vertex n - 2, giving the order n - 1, n, n - 2. Like the head's 3,
    // 1, 2 it is a cyclic shift of the chain's order, so the sense of turning is kept.
    if (!after && before) after = At(IndexOf(vertex, chain) - 2, chain.head, chain.tail);
}

// v divided by its length; the zero vector stays zero.
Vector3 DividedUnit(const Vector3& v) {
    Vector3 u;
    VecLinCombUnit(v, v, u, 1, 0);
    return u;
}

// Unit axes of the plane of normal n: e1 along `along`, e2 = n × e1.
bool PlaneFrame(const Vector3& along, const Vector3& n, Vector3& e1, Vector3& e2) {
    e1 = DividedUnit(along);
    Vector3 cross;
    VecCross(n, e1, cross);
    e2 = DividedUnit(cross);
    return VecLength(e1) > 0 && VecLength(e2) > 0;
}

Vector2 Coordinates(const Vector3& o, const Vector3& e1, const Vector3& e2, const Vector3& p) {
    Vector2 uv;
    PlaneCoordsOfPoint(o, e1, e2, p, uv);
    return uv;
}

// Chords B2A2 and B1A1 parallel, the line of their midpoints perpendicular to
// them and through V: the five lie symmetrically about the normal at V.
bool SymmetricAboutVertex(const Vector3& b2, const Vector3& b1, const Vector3& v, const Vector3& a1,
                          const Vector3& a2) {
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 0;
    LineLineIntersection(b2, a2, b1, a1, s, t, x, flag);
    if (flag != 1) return false;
    const Vector3 m2 = Midpoint(b2, a2), m1 = Midpoint(b1, a1);
    // With B2 = (-2, 4), B1 = (-1, 1), V = (0, 0), A1 = (1, 1), A2 = (2, 4) the midpoints are (0,
    // 4) and (0, 1); the dot product is 0 and V lies on their line.
    return fabsl(VecDot(a2 - b2, m2 - m1)) < Epsilon && PointLineDistance(v, m1, m2) < Epsilon;
}

}  // namespace

bool IsCurveCircle(ListEnds<PointNode> chain, Extended& radius, Vector3& centre) {
    // Three vertices that are not collinear always share a circle, so only a fourth can prove
    // anything.
    if (Length(chain) < 4) return false;
    PointNode* second = chain.head->next;
    PointNode* third = second->next;
    Plane plane;
    Vector3 m;
    Extended r = 0;
    if (!CircleThrough(chain.head->position, second->position, third->position, plane, m, r)) return false;
    radius = r;
    centre = m;
    for (PointNode* p : Walk(third->next, chain.tail))
        if (fabsl(PointDistance(p->position, m) - r) >= Epsilon) return false;
    return true;
}

bool CurveTangentByCircle(PointNode* vertex, bool closed, ListEnds<PointNode> chain, Plane& plane,
                          Vector3& tangent, Vector3& centre, Extended& radius) {
    plane = Plane();
    PointNode* v = vertex;
    for (int attempt = 0; attempt < 2; ++attempt) {
        PointNode *before = nullptr, *after = nullptr;
        CircleNeighbours(closed, v, chain, before, after);
        if (!before || !after) return false;
        Plane e;
        Vector3 m;
        Extended r = 0;
        if (CircleThrough(before->position, v->position, after->position, e, m, r)) {
            PointRoundDecimals(6, m);
            Vector3 t;
            // For V - m = (1, 0, 0) and the normal (0, 0, 1) this is (0, -1, 0), clockwise about
            // the normal.
            VecCross(v->position - m, e.normal, t);
            const Extended length = VecLength(t);
            if (length < Epsilon) return false;
            VecScale(t, tangent, 1 / length);
            plane = e;
            centre = m;
            radius = r;
            return true;
        }
        // The second try gives the neighbour's tangent in place of the vertex's own. The tail is
        // avoided because in an open chain its circle would use the same three collinear vertices
        // again.
        v = after == chain.tail ? before : after;
    }
    return false;
}

bool ConicTangentAtVertex(const Vector3& b2, const Vector3& b1, const Vector3& v, const Vector3& a1,
                          const Vector3& a2, const Plane& plane, Vector3& tangent) {
    // A line meets a proper conic in at most two points, here B2 and A2, so their midpoint is off
    // the conic and a33 can be scaled to 1.
    const Vector3 o = Midpoint(b2, a2);
    Vector3 e1, e2;
    if (!PlaneFrame(a2 - b2, plane.normal, e1, e2)) return false;
    const Vector2 p = Coordinates(o, e1, e2, v);
    Conic k;
    int32_t flag = 0;
    ConicThroughFivePoints(Coordinates(o, e1, e2, b2), Coordinates(o, e1, e2, b1), p, Coordinates(o, e1, e2, a1),
                           Coordinates(o, e1, e2, a2), k, flag);
    // Success is 1 here, whereas the plane and circle calls report it as 0.
    if (flag != 1) return false;
    // Perpendicular to the conic's gradient at V.
    VecLinComb(e1, e2, tangent, k.a12 * p.x + k.a22 * p.y + k.a23, -(k.a11 * p.x + k.a12 * p.y + k.a13));
    return VecLength(tangent) > Epsilon;
}

bool PlaneCurveTangentByConic(PointNode* vertex, bool closed, ListEnds<PointNode> chain, Plane& plane,
                              Vector3& tangent) {
    plane = Plane();
    tangent = Vector3();
    Plane chainPlane;
    int32_t failed = 1;
    PlaneOfPointList(chain, chainPlane, failed);
    if (failed != 0 || Length(chain) < 5) return false;
    plane = chainPlane;
    PointNode *b2 = nullptr, *b1 = nullptr, *a1 = nullptr, *a2 = nullptr;
    if (!FourNeighbourPoints(closed, vertex, chain, b2, b1, a1, a2)) return false;
    const Vector3 &B2 = b2->position, &B1 = b1->position, &V = vertex->position, &A1 = a1->position,
                  &A2 = a2->position;
    // Only the failure flag of this plane is used: it rejects a vertex collinear with its two
    // neighbours. The conic is still measured in the plane of the whole chain.
    Plane local;
    PlaneThroughPoints(B1, V, A1, local, failed);
    if (failed != 0) return false;
    Vector3 t;
    // Five points mirrored about the normal at V define a conic with the same mirror axis, so its
    // tangent at V is parallel to the chords.
    if (SymmetricAboutVertex(B2, B1, V, A1, A2)) t = A2 - B2;
    else if (!ConicTangentAtVertex(B2, B1, V, A1, A2, chainPlane, t)) return false;
    const Extended length = VecLength(t);
    if (length < Epsilon) return false;
    VecScale(t, tangent, 1 / length);
    return true;
}

ConicFit RecognizeCurveAsConic(ListEnds<PointNode> chain) {
    ConicFit fit;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList(chain, plane, failed);
    const long count = Length(chain);
    if (failed != 0 || count <= 4) return fit;
    const long k = count / 5;
    const Vector3& first = chain.head->position;
    // The samples stand at positions 1, k + 1, up to 4k + 1, which cannot pass the end since 5k is
    // at most count. Twelve vertices give k = 2 and positions 1, 3, 5, 7 and 9.
    const Vector3& last = At(4 * k + 1, chain)->position;
    const Vector3 o = Midpoint(first, last);
    Vector3 e1, e2;
    if (!PlaneFrame(last - first, plane.normal, e1, e2)) return fit;
    Vector2 samples[5];
    for (long s = 0; s < 5; ++s) {
        samples[s] = Coordinates(o, e1, e2, At(s * k + 1, chain)->position);
        // The first and last samples lie on the first axis by construction, so their second
        // coordinate differs from zero only by rounding.
        Point2SnapToZero(samples[s]);
    }
    Conic conic;
    int32_t flag = 0;
    ConicThroughFivePoints(samples[0], samples[1], samples[2], samples[3], samples[4], conic, flag);
    if (flag != 1) return fit;
    for (PointNode* p : chain)
        if (!PointOnConic(Coordinates(o, e1, e2, p->position), conic)) return fit;
    fit.recognised = true;
    fit.plane = plane;
    fit.origin = o;
    fit.axis1 = e1;
    fit.axis2 = e2;
    fit.conic = conic;
    return fit;
}

}  // namespace kiv
