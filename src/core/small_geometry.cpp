#include "core/small_geometry.h"

#include "core/intersections.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace kiv {

FacePlanePoint OnFacePlane(const Vector3& p, const Vector3& normal) {
    const Extended ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    if (ax >= ay && ax >= az) return {p.y, p.z};
    if (ay >= az) return {p.z, p.x};
    return {p.x, p.y};
}

Vector3 AlongFacePlane(Extended u, Extended v, const Vector3& n) {
    const Extended ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (ax >= ay && ax >= az) return {-(n.y * u + n.z * v) / n.x, u, v};
    if (ay >= az) return {v, -(n.z * u + n.x * v) / n.y, u};
    return {u, v, -(n.x * u + n.y * v) / n.z};
}

namespace {

// The line from the corner through Q against one side of the triangle: -1 when it misses the side,
// 0 when it meets the side at one of the side's corners, 1 when it crosses the side in between.
int32_t CornerLineAgainstSide(const Vector3& q, const Vector3& corner, const Vector3& from, const Vector3& to,
                              bool cornerMatchFirst) {
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersection(corner, q, from, to, s, t, x, flag);
    if (flag == 1) return -1;  // flag 2, lines a little off one plane, still counts as a meeting
    const bool missed = t < -Epsilon || t > 1 + Epsilon;
    const bool atCorner = PointsEqual(x, from) || PointsEqual(x, to);
    if (cornerMatchFirst && atCorner) return 0;
    if (missed) return -1;
    return atCorner ? 0 : 1;
}

// Any unit vector across d, from the coordinate axis that lies least along d.
Vector3 AnyPerpendicular(const Vector3& d) {
    const Extended ax = fabsl(d.x), ay = fabsl(d.y), az = fabsl(d.z);
    const Vector3 axis = (ax <= ay && ax <= az) ? Vector3{1, 0, 0} : (ay <= az ? Vector3{0, 1, 0} : Vector3{0, 0, 1});
    Vector3 w;
    VecCross(d, axis, w);
    VecScale(w, w, 1 / VecLength(w));
    return w;
}

int64_t Magnitude(int32_t v) { return std::llabs(int64_t(v)); }

constexpr int64_t LargestInteger = std::numeric_limits<int32_t>::max();

}  // namespace

void PlaneCoordsOfPoint(const Vector3& o, const Vector3& e1, const Vector3& e2, const Vector3& p, Vector2& uv) {
    const Vector3 op = p - o;
    uv = {VecDot(op, e1), VecDot(op, e2)};
}

void PointFromPlaneCoords(const Vector3& o, const Vector3& e1, const Vector3& e2, Extended u, Extended v,
                          Vector3& p) {
    p = {o.x + u * e1.x + v * e2.x, o.y + u * e1.y + v * e2.y, o.z + u * e1.z + v * e2.z};
}

int32_t PointInTriangle(const Vector3& q, const Vector3& a, const Vector3& b, const Vector3& c) {
    int32_t r = CornerLineAgainstSide(q, a, b, c, false);
    if (r != 1) return r;
    r = CornerLineAgainstSide(q, b, a, c, false);
    if (r != 1) return r;
    return CornerLineAgainstSide(q, c, a, b, true);
}

void TriangleCentroid(const Vector3& a, const Vector3& b, const Vector3& c, Vector3& s) {
    const Vector3 m{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    s = {m.x + (c.x - m.x) / 3, m.y + (c.y - m.y) / 3, m.z + (c.z - m.z) / 3};
}

void TangentPointsFromPoint(const Vector3& p, const Vector3& m, const Vector3& n, Extended r, Vector3& t1,
                            Vector3& t2, int32_t& found) {
    found = 0;
    const Vector3 mp = p - m;
    const Extended distance = VecLength(mp);
    if (distance < r + Epsilon) return;
    Vector3 e, w;
    VecScale(mp, e, 1 / distance);
    VecCross(e, n, w);
    const Extended across = VecLength(w);
    if (across < ZeroEpsilon) return;  // n along PM: no plane for the circle
    VecScale(w, w, 1 / across);
    const Extended phi = AngleFromCosine(1, r / distance);
    Vector3 foot;
    VecLinComb(m, e, foot, 1, r * cosl(phi));
    VecLinComb(foot, w, t1, 1, r * sinl(phi));
    VecLinComb(foot, w, t2, 1, -r * sinl(phi));
    found = 1;
}

// Drops a point Q built from A's x coordinate on the plane through A across d; when Q happens to lie
// on the line itself, another perpendicular is taken.
Vector3 LinePerpendicular(const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    const Extended dd = VecDot(d, d);
    if (dd == 0) return {};
    const Vector3 q{a.x + 5 + d.x, a.x + 5 + 2 * d.y, a.x + 5 + 3 * d.z};
    const Vector3 aq = q - a;
    Vector3 ax;
    VecLinComb(aq, d, ax, 1, -VecDot(aq, d) / dd);
    const Extended length = VecLength(ax);
    if (length < Epsilon) return AnyPerpendicular(d);
    VecScale(ax, ax, 1 / length);
    return ax;
}

bool ArraysEqual(const matrix& p, const matrix& q) {
    if (p.empty() || p.size() != q.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
        if (!(fabsl(p[i] - q[i]) <= ZeroEpsilon)) return false;
    return true;
}

int32_t LeastCommonMultiple(int32_t a, int32_t b) {
    const int64_t x = Magnitude(a), y = Magnitude(b);
    if (x == 0 || y == 0) return 0;
    const int64_t m = x / std::gcd(x, y) * y;
    return m > LargestInteger ? 0 : int32_t(m);
}

// Every element divides a candidate exactly when their least common multiple l does. The
// candidates are multiples of m, and m divides l, so the first is l itself unless l = m, when
// it is 2m.
int32_t ArrayLeastCommonMultiple(const std::vector<int32_t>& values) {
    if (values.size() < 2) return 0;
    int64_t m = 0, l = 1;
    for (size_t i = 0; i < values.size(); ++i) {
        const int64_t v = Magnitude(values[i]);
        if (v == 0) return 0;
        if (i > 0 && v > m) m = v;
        l = l / std::gcd(l, v) * v;
        if (l > LargestInteger) return 0;
    }
    const int64_t result = l == m ? 2 * m : l;
    return result > LargestInteger ? 0 : int32_t(result);
}

// The library's functions give the values of (eˣ ∓ e⁻ˣ)/2 and ln(x + √(x² + 1)) without the
// cancellation of these formulas near 0 and for large negative x.
Extended HyperbolicSine(Extended x) { return sinhl(x); }
Extended HyperbolicCosine(Extended x) { return coshl(x); }
Extended InverseHyperbolicSine(Extended x) { return asinhl(x); }

void Point2SnapToZero(Vector2& p) {
    if (fabsl(p.x) < ZeroEpsilon) p.x = 0;
    if (fabsl(p.y) < ZeroEpsilon) p.y = 0;
}

}  // namespace kiv
