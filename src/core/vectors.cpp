/*
 * Supplies the scalar, vector, plane and angle arithmetic of the geometry as free functions that
 * keep no state. The larger ones rest on the smaller: distances and areas on VecDot and VecLength,
 * planes on VecCross, and the angles in degrees on AngleFromCosine, which itself works in radians.
 * The geometric tests compare with fixed tolerances, so a plane test measures a true distance only
 * when the normal has unit length, as PlaneThroughPoints makes it. Zero lengths and collinear
 * points lead to neutral results or a failure flag.
 */
#include "core/vectors.h"

#include <cmath>
#include <initializer_list>

namespace kiv {

namespace {

// Integers of this magnitude no longer fit an int64 after rounding.
constexpr Extended Int64Limit = 0x1p63L;

// The range is half-open because -2^63 itself fits an int64 while 2^63 does not.
bool RoundsIntoInt64(Extended x) {
    const Extended r = nearbyintl(x);
    return r >= -Int64Limit && r < Int64Limit;  // false for NaN as well
}

// x := Round(x·f)/f; values too large for the integer stay as they are.
void RoundWithFactor(Extended& x, Extended f) {
    // With f = 100, 1.237 becomes 123.7, then 124, then 1.24. Without the test RoundHalfEven would
    // saturate and a huge x would shrink to about 9.2e18 / f.
    if (RoundsIntoInt64(x * f)) x = static_cast<Extended>(RoundHalfEven(x * f)) / f;
}

Vector3 Difference(const Vector3& p, const Vector3& q) {
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}

}  // namespace

// ---------------------------------------------------------------- scalars

int32_t LargerInteger(int32_t a, int32_t b) { return a > b ? a : b; }
// If either argument is NaN the comparison fails and b comes back, here and in Smaller, so the
// order of the arguments matters then.
Extended Larger(Extended a, Extended b) { return a > b ? a : b; }
Extended Smaller(Extended a, Extended b) { return a < b ? a : b; }
Extended LargestOfThree(Extended a, Extended b, Extended c) { return Larger(a, Larger(b, c)); }
Extended SmallestOfThree(Extended a, Extended b, Extended c) { return Smaller(a, Smaller(b, c)); }

// Exact, without a tolerance: rounding residue such as 1e-18 still counts as positive. NaN gives
// 0.
int32_t SignOf(Extended x) {
    if (x > 0) return 1;
    if (x < 0) return -1;
    return 0;
}

// Out of range (and NaN) saturates rather than invoking undefined behaviour.
int64_t RoundHalfEven(Extended x) {
    // NaN needs its own test: both range comparisons below are false for it, and the cast would be
    // undefined.
    if (std::isnan(x)) return 0;
    // Relies on the default rounding mode for halves to even: 2.5 gives 2 and 3.5 gives 4.
    const Extended r = nearbyintl(x);
    if (r >= Int64Limit) return INT64_MAX;
    if (r < -Int64Limit) return INT64_MIN;
    return static_cast<int64_t>(r);
}

// A count of zero or less leaves f at 1 and rounds to a whole number.
void RoundDecimals(int n, Extended& x) {
    Extended f = 1;
    for (int i = 0; i < n; ++i) f *= 10;
    RoundWithFactor(x, f);
}

// The coordinates are treated separately, so one too large to round keeps its value while the
// others are still rounded.
void PointRoundDecimals(int n, Vector3& p) {
    RoundDecimals(n, p.x);
    RoundDecimals(n, p.y);
    RoundDecimals(n, p.z);
}

// The factor starts at 10 for the extra decimal: n = 2 gives 1000, and 1.23456 becomes 1.235.
void RoundToDecimalsPlusOne(Extended& x, int n) {
    Extended f = 10;
    for (int i = 0; i < n; ++i) f *= 10;
    RoundWithFactor(x, f);
}

// In radians, through the tangent sqrt(1 - c²)/|c|. For c = -0.5 that is 1.732, whose arctangent
// is π/3; kind 1 returns this, other kinds π - π/3 = 2π/3.
Extended AngleFromCosine(int kind, Extended c) {
    const Extended e2 = Epsilon * Epsilon;
    // A right angle is settled first, because the formulas below divide by |c|.
    if (fabsl(c) < Epsilon) return Pi / 2;
    if (kind == 1) {
        if (1 - fabsl(c) < e2) return 0;
        return atanl(sqrtl(1 - c * c) / fabsl(c));
    }
    // These two limits also catch a cosine that rounding has pushed slightly past 1 or -1, which
    // would put a negative number under the root.
    if (1 - c < e2) return 0;
    if (1 + c < e2) return Pi;
    const Extended a = atanl(sqrtl(1 - c * c) / fabsl(c));
    return c < 0 ? Pi - a : a;
}

// Expands along the first three entries; the result is the same whether the nine numbers are
// stored by rows or by columns.
Extended Matrix3Determinant(const Extended m[9]) {
    return m[0] * (m[4] * m[8] - m[5] * m[7])
         - m[1] * (m[3] * m[8] - m[5] * m[6])
         + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// ---------------------------------------------------------------- vectors
// out may be the same record as an input, so results are built before they are stored.

Extended VecDot(const Vector3& u, const Vector3& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }

Extended VecLength(const Vector3& v) { return sqrtl(VecDot(v, v)); }

void VecScale(const Vector3& v, Vector3& out, Extended s) { out = {s * v.x, s * v.y, s * v.z}; }

void VecLinComb(const Vector3& u, const Vector3& v, Vector3& out, Extended a, Extended b) {
    out = {a * u.x + b * v.x, a * u.y + b * v.y, a * u.z + b * v.z};
}

// A zero combination has no direction: it stays the zero vector instead of becoming NaN.
void VecLinCombUnit(const Vector3& u, const Vector3& v, Vector3& out, Extended a, Extended b) {
    Vector3 w;
    VecLinComb(u, v, w, a, b);
    // Compared with zero, not with a tolerance, so even a very short combination is stretched to
    // unit length.
    const Extended len = VecLength(w);
    out = len > 0 ? Vector3{w.x / len, w.y / len, w.z / len} : Vector3{};
}

void VecCross(const Vector3& u, const Vector3& v, Vector3& out) {
    out = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

// Starts from (1, 1, 1) and solves one component so that the dot product with v vanishes, dividing
// only by a component larger than Epsilon. For v = (1, 2, 3) w.x becomes -5, and -5 + 2 + 3 = 0.
void VecPerpendicular(const Vector3& v, Vector3& out) {
    Vector3 w{1, 1, 1};
    if (fabsl(v.x) > Epsilon)
        w.x = (-v.y - v.z) / v.x;
    else if (fabsl(v.y) > Epsilon)
        w.y = (-v.x - v.z) / v.y;
    else if (fabsl(v.z) > Epsilon)
        w.z = (-v.x - v.y) / v.z;
    // At most one component was changed, so the length is at least √2 and the division holds. A v
    // with no component above Epsilon yields (1, 1, 1)/√3.
    VecScale(w, out, 1 / VecLength(w));
}

// Tests each coordinate on its own, a cube rather than a sphere, so equal points may lie almost √3
// · tolerance apart. Equality is not transitive: p may equal q and q equal r while p and r differ.
bool PointsEqual(const Vector3& p, const Vector3& q, Extended tolerance) {
    return fabsl(p.x - q.x) < tolerance && fabsl(p.y - q.y) < tolerance && fabsl(p.z - q.z) < tolerance;
}

Extended PointDistance(const Vector3& p, const Vector3& q) { return VecLength(Difference(q, p)); }

// Tries all six orders of a, b, c against the fixed d, e, f, so neither the starting corner nor
// the orientation matters.
bool TrianglesEqual(const Vector3& a, const Vector3& b, const Vector3& c,
                    const Vector3& d, const Vector3& e, const Vector3& f) {
    auto same = [](const Vector3& p, const Vector3& q, const Vector3& r,
                   const Vector3& s, const Vector3& t, const Vector3& u) {
        return PointsEqual(p, s) && PointsEqual(q, t) && PointsEqual(r, u);
    };
    return same(a, b, c, d, e, f) || same(a, c, b, d, e, f) || same(b, a, c, d, e, f)
        || same(b, c, a, d, e, f) || same(c, a, b, d, e, f) || same(c, b, a, d, e, f);
}

// Rounding can make the product under the root slightly negative for a flat triangle.
Extended TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c) {
    const Extended la = PointDistance(b, c);
    const Extended lb = PointDistance(a, c);
    const Extended lc = PointDistance(a, b);
    // Heron's formula with half the perimeter: sides 3, 4, 5 give s = 6, the product 6·3·2·1 = 36
    // and the area 6.
    const Extended s = (la + lb + lc) / 2;
    const Extended product = s * (s - la) * (s - lb) * (s - lc);
    const Extended area = product > 0 ? sqrtl(product) : 0;
    // Areas under Epsilon become exactly 0, so callers can compare with zero.
    return area < Epsilon ? 0 : area;
}

// ---------------------------------------------------------------- plane figures

Extended Vec2Length(const Vector2& v) { return sqrtl(v.x * v.x + v.y * v.y); }

void Vec2Scale(const Vector2& v, Vector2& out, Extended s) { out = {s * v.x, s * v.y}; }

void Vec2LinComb(const Vector2& u, const Vector2& v, Vector2& out, Extended a, Extended b) {
    out = {a * u.x + b * v.x, a * u.y + b * v.y};
}

// A quarter turn counterclockwise: (1, 0) becomes (0, 1).
void Vec2Perp(const Vector2& v, Vector2& out) { out = {-v.y, v.x}; }

Extended Point2Distance(const Vector2& p, const Vector2& q) {
    return Vec2Length({q.x - p.x, q.y - p.y});
}

// Positive for corners in counterclockwise order: (0,0), (1,0), (0,1) give 0.5, and swapping two
// of them gives -0.5.
Extended Triangle2SignedArea(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) / 2;
}

// ---------------------------------------------------------------- planes

void PlaneFromPointNormal(const Vector3& p, const Vector3& n, Plane& e) {
    // The normal is stored as given, not scaled to unit length; d is then the distance from the
    // origin multiplied by its length.
    e = {n, VecDot(n, p)};
}

// The unit normal follows the right-hand rule for p1, p2, p3, so swapping two points reverses it.
// On failure e keeps its former contents; test failed before using it.
void PlaneThroughPoints(const Vector3& p1, const Vector3& p2, const Vector3& p3, Plane& e, int32_t& failed) {
    failed = 1;
    if (PointDistance(p1, p2) < ZeroEpsilon || PointDistance(p1, p3) < ZeroEpsilon
        || PointDistance(p2, p3) < ZeroEpsilon)
        return;
    Vector3 n;
    VecCross(Difference(p2, p1), Difference(p3, p1), n);
    const Extended len = VecLength(n);
    // The length is twice the area of the triangle; the test must precede the division by it.
    if (len < Epsilon * Epsilon) return;  // collinear
    failed = 0;
    VecScale(n, n, 1 / len);
    e = {n, VecDot(n, p1)};
}

// A plane without a normal measures no distance: 0.
Extended PointPlaneDistance(const Vector3& p, const Plane& e) {
    // The result is signed, positive on the side the normal points to.
    const Extended len = VecLength(e.normal);
    return len > 0 ? (VecDot(e.normal, p) - e.d) / len : 0;
}

bool PointInPlane(const Vector3& p, const Plane& e) {
    // Not divided by the length of the normal: with the normal (0, 0, 2) a point 0.000006 off the
    // plane gives 0.000012 and is refused.
    return fabsl(VecDot(e.normal, p) - e.d) < Epsilon;
}

void PlaneSnapToZero(Plane& e) {
    for (Extended* v : {&e.normal.x, &e.normal.y, &e.normal.z, &e.d})
        if (fabsl(*v) < Epsilon / 100) *v = 0;
}

PlaneCode CoordinatePlaneKind(const Plane& e) {
    const bool a0 = fabsl(e.normal.x) < Epsilon;
    const bool b0 = fabsl(e.normal.y) < Epsilon;
    const bool c0 = fabsl(e.normal.z) < Epsilon;
    // A plane parallel to a coordinate plane but away from the origin is general, since its
    // constant coordinate is not zero.
    if (fabsl(e.d) > Epsilon) return PlaneGeneral;
    // Two vanishing components leave the normal along the third axis. A zero normal passes this
    // first test too.
    if (a0 && b0) return PlaneXY;
    if (b0 && c0) return PlaneYZ;
    if (a0 && c0) return PlaneZX;
    return PlaneGeneral;  // any other plane through the origin keeps all three coordinates
}

// The cross product vanishes for opposite normals as well, so the orientation of the planes does
// not matter.
bool PlanesParallel(const Plane& e1, const Plane& e2) {
    Vector3 n;
    VecCross(e1.normal, e2.normal, n);
    return VecLength(n) <= ZeroEpsilon;
}

// The line through the origin along N1 meets both planes at the same parameter.
// A plane that line does not meet has no parameter, and then the planes do not coincide.
bool PlanesCoincide(bool checkParallel, const Plane& e1, const Plane& e2) {
    if (checkParallel) {
        Vector3 n;
        VecCross(e1.normal, e2.normal, n);
        if (VecLength(n) >= ZeroEpsilon) return false;
    }
    const Extended n11 = VecDot(e1.normal, e1.normal);
    const Extended n12 = VecDot(e1.normal, e2.normal);
    if (fabsl(n11) < ZeroEpsilon || fabsl(n12) < ZeroEpsilon) return false;
    // The point t·N1 lies on a plane when t = d / (N1·N). For z = 2 written as (0,0,1), 2 and as
    // (0,0,-2), -4 both parameters are 2.
    Extended t1 = e1.d / n11;
    Extended t2 = e2.d / n12;
    // Snapping lets values close to 0, 1 or -1 agree despite opposite errors: 1.000009 and
    // 0.999995 both become 1.
    SnapToZeroOrUnit(t1);
    SnapToZeroOrUnit(t2);
    return fabsl(t1 - t2) < Epsilon;
}

void FourPointsCoplanar(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                        uint8_t& coplanar, Plane& e) {
    // The first three points of a row span the plane and the fourth is tested against it. The rows
    // cover every choice of three, so a coinciding or collinear triple is passed over.
    const Vector3* tries[4][4] = {{&a, &b, &c, &d}, {&a, &b, &d, &c}, {&b, &c, &d, &a}, {&a, &c, &d, &b}};
    for (const auto& t : tries) {
        int32_t failed = 1;
        PlaneThroughPoints(*t[0], *t[1], *t[2], e, failed);
        if (failed == 0) {
            coplanar = PointInPlane(*t[3], e) ? 1 : 0;
            return;
        }
    }
    // No three points span a plane: the answer is 0 and e is left as it was.
    coplanar = 0;
}

// Compares chords only, so the answer has meaning just for a t already known to lie on the circle
// through a, b and c.
bool PointOnArcOfThreePoints(const Vector3& t, const Vector3& a, const Vector3& b, const Vector3& c) {
    auto rounded = [](const Vector3& p, const Vector3& q) {
        Extended len = PointDistance(p, q);
        // Three decimals absorb rounding errors, so that a t at an end of the arc still passes.
        RoundToDecimalsPlusOne(len, 2);
        return len;
    };
    const Extended ab = rounded(a, b), bc = rounded(b, c);
    const Extended ta = rounded(t, a), tb = rounded(t, b), tc = rounded(t, c);
    if (ab >= tb && ab >= ta) return true;
    return bc >= tb && bc >= tc;
}

// ---------------------------------------------------------------- angles

// A direction of zero length makes no angle: 0.
Extended AngleBetweenSegments(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const Vector3 u = Difference(b, a);
    const Vector3 v = Difference(d, c);
    const Extended lu = VecLength(u);
    const Extended lv = VecLength(v);
    if (!(lu > 0 && lv > 0)) return 0;
    return AngleFromCosine(2, VecDot(u, v) / lu / lv) * RadToDeg;
}

// Supplementary to the angle of the normals: equal normals give 180, perpendicular ones 90.
Extended AngleBetweenPlanes(const Plane& e1, const Plane& e2) {
    const Vector3 origin;
    return 180 - AngleBetweenSegments(origin, e1.normal, origin, e2.normal);
}

// Signed: 90 for a line along the normal, 0 for one within the plane, -90 for one against the
// normal.
Extended AngleLinePlane(const Vector3& a, const Vector3& b, const Plane& e) {
    const Vector3 origin;
    return 90 - AngleBetweenSegments(origin, e.normal, a, b);
}

}  // namespace kiv
