/*
 * Checks the scalar, vector, plane and angle routines against hand-worked numbers and algebraic
 * identities. Each test builds its own inputs, often as a table run through one loop, and no state
 * passes between tests. Results that must come out exactly are compared with EXPECT_EQ; rounded
 * ones are narrowed to double and compared within an absolute tolerance. Many cases sit just
 * inside or just outside a threshold, so changing a tolerance in the tested routines will show up
 * here. Output arguments are often preset to odd values to prove that a call wrote them or left
 * them alone.
 */
#include "core/vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace kiv {
namespace {

// A few units in the last place of a double near 1. It is an absolute bound, so it suits results
// of about that size and is too strict for large ones.
constexpr double Tight = 1e-15;

void ExpectVecNear(const Vector3& v, const Vector3& w, double tol = Tight) {
    EXPECT_NEAR(double(v.x), double(w.x), tol);
    EXPECT_NEAR(double(v.y), double(w.y), tol);
    EXPECT_NEAR(double(v.z), double(w.z), tol);
}


// ---------------------------------------------------------------- scalars

TEST(Scalars, SignAndExtremes) {
    // No zero band here: even -1e-30 counts as negative, unlike in the snapping below.
    EXPECT_EQ(SignOf(-1e-30L), -1);
    EXPECT_EQ(SignOf(0.0L), 0);
    EXPECT_EQ(SignOf(3.0L), 1);
    EXPECT_EQ(LargerInteger(-2, 5), 5);
    EXPECT_EQ(LargestOfThree(1, 7, -3), 7);
    EXPECT_EQ(SmallestOfThree(1, 7, -3), -3);
}

// The band around 1 and -1 is wider than the one around 0: 0.999991 is off by 9e-6 and snaps,
// 0.99998 is off by 2e-5 and stays, while near zero 1e-6 already stays.
TEST(Scalars, SnapToZeroOrUnit) {
    struct Case { Extended in, out; };
    const Case cases[] = {
        {5e-7L, 0},         {-9.9e-7L, 0},        {1e-6L, 1e-6L},  // zero band is strict
        {0.999995L, 1},     {1.000009L, 1},       {-1.000009L, -1},
        {-0.999991L, -1},   {0.99998L, 0.99998L}, {0.5L, 0.5L},
    };
    for (const Case& c : cases) {
        Extended x = c.in;
        SnapToZeroOrUnit(x);
        EXPECT_EQ(x, c.out) << double(c.in);
    }
}

TEST(Scalars, RoundHalfEven) {
    struct Case { Extended in; int64_t out; };
    // Ties go to the even neighbour on both sides of zero. The limits matter because converting an
    // out-of-range or NaN value to an integer is undefined in C++: 1e19 exceeds the int64 maximum
    // of about 9.22e18, while -2^63 still fits exactly.
    const Case cases[] = {
        {0.5L, 0},   {1.5L, 2},   {2.5L, 2},   {3.5L, 4},   {-0.5L, 0},
        {-1.5L, -2}, {-2.5L, -2}, {2.4999L, 2}, {-2.5001L, -3},
        {0x1p62L + 0.5L, int64_t{1} << 62},          // ulp 0.5 here: still halves to even
        {0x1p62L + 1.5L, (int64_t{1} << 62) + 2},
        {-0x1p63L, INT64_MIN},
        {1e19L, INT64_MAX}, {-1e19L, INT64_MIN},     // saturates instead of overflowing
        {std::numeric_limits<Extended>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << double(c.in);
}

// The value is scaled, rounded half to even and scaled back: 0.25 at one decimal gives 2.5, then
// 2, then 0.2, while 0.75 gives 7.5, then 8, then 0.8. Values too large to scale come back
// unchanged, and so does infinity.
TEST(Scalars, RoundDecimals) {
    struct Case { int n; Extended in, out; };
    const Case cases[] = {
        {2, 3.14159L, 3.14L}, {0, 2.5L, 2}, {1, 0.25L, 0.2L}, {1, 0.75L, 0.8L}, {1, -0.25L, -0.2L},
        {3, 1e17L, 1e17L},    // x·10³ is beyond int64: kept
        {2, 1e300L, 1e300L},
    };
    for (const Case& c : cases) {
        Extended x = c.in;
        RoundDecimals(c.n, x);
        EXPECT_EQ(x, c.out) << c.n << " " << double(c.in);
    }
    Extended inf = std::numeric_limits<Extended>::infinity();
    RoundDecimals(2, inf);
    EXPECT_TRUE(std::isinf(inf));

    Extended x = 3.14159L;
    // Takes the value first and the count second, the reverse of RoundDecimals, and keeps one
    // decimal more than the count: 2 gives 3.142.
    RoundToDecimalsPlusOne(x, 2);
    EXPECT_EQ(x, 3.142L);
    x = 0.0125L;  // 12.5 -> 12: halves to even at the third decimal
    RoundToDecimalsPlusOne(x, 2);
    EXPECT_EQ(x, 0.012L);

    Vector3 p{1.234L, -5.678L, 0.25L};
    PointRoundDecimals(1, p);
    EXPECT_EQ(p.x, 1.2L);
    EXPECT_EQ(p.y, -5.7L);
    EXPECT_EQ(p.z, 0.2L);
}

// Kind 2 keeps the sign of the cosine and covers 0 to Pi. Kind 1 drops it and stays within 0 to Pi
// / 2, so -0.5 gives Pi / 3 instead of 2 Pi / 3. The cases of 9e-6 must give exactly a right
// angle: the true arc cosine would differ by 9e-6, far more than Tight allows.
TEST(Scalars, AngleFromCosine) {
    struct Case { int kind; Extended c, angle; };
    const Case cases[] = {
        {2, -1, Pi},          {2, 0, Pi / 2},        {1, -0.5L, Pi / 3},   {2, -0.5L, 2 * Pi / 3},
        {2, 0.5L, Pi / 3},    {2, 1, 0},             {1, 1, 0},            {1, -1, 0},
        {2, 9e-6L, Pi / 2},   {1, -9e-6L, Pi / 2},   // |c| below Epsilon
        {2, 1 + 1e-12L, 0},   {2, -1 - 1e-12L, Pi},  {1, -1 - 1e-12L, 0},  // beyond ±1: no NaN
        {2, std::sqrt(0.5L), Pi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(double(AngleFromCosine(c.kind, c.c)), double(c.angle), Tight)
            << c.kind << " " << double(c.c);
}

TEST(Scalars, DeterminantIsTripleProduct) {
    const Vector3 u{1.5L, -2, 0.25L}, v{3, 1, -4}, w{-0.5L, 2.75L, 6};
    // The three vectors form the rows in order; exchanging two of them would flip the sign.
    const Extended m[9] = {u.x, u.y, u.z, v.x, v.y, v.z, w.x, w.y, w.z};
    const Extended triple = VecDot(u, Cross(v, w));
    EXPECT_NEAR(double(Matrix3Determinant(m)), double(triple), 1e-14);
    EXPECT_NEAR(double(triple), double(VecDot(w, Cross(u, v))), 1e-14);  // cyclic
    // A diagonal matrix, so the determinant is 2 · 3 · 4 = 24 without rounding.
    const Extended identity[9] = {2, 0, 0, 0, 3, 0, 0, 0, 4};
    EXPECT_EQ(Matrix3Determinant(identity), 24);
}

// ---------------------------------------------------------------- vectors

TEST(Vectors, CrossProductIdentities) {
    const Vector3 pairs[][2] = {
        {{1, 0, 0}, {0, 1, 0}},
        {{1.5L, -2, 0.25L}, {3, 1, -4}},
        {{1e3L, 2e-3L, -7}, {-0.1L, 5, 1e2L}},
    };
    for (const auto& p : pairs) {
        const Vector3 &u = p[0], &v = p[1];
        const Vector3 w = Cross(u, v);
        // The squared lengths also scale the tolerance of the next check, because rounding errors
        // grow with them: for the third pair the product is about 1e10, which allows about 1e-2.
        const Extended uu = VecDot(u, u), vv = VecDot(v, v), uv = VecDot(u, v);
        // Lagrange: |u × v|² = |u|²|v|² - (u·v)²
        EXPECT_NEAR(double(VecDot(w, w)), double(uu * vv - uv * uv), 1e-12 * double(uu * vv));
        EXPECT_NEAR(double(VecDot(w, u)), 0, 1e-12);
        EXPECT_NEAR(double(VecDot(w, v)), 0, 1e-12);
    }
    // The identities above hold for v × u as well, so this case is what fixes the right-handed
    // orientation.
    ExpectVecNear(Cross({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
}

// Each call writes into one of its own inputs, so a routine has to read all components before it
// stores any. Storing x = -3 early in the cross product would turn y into 3·4 + 3·6 = 30 instead
// of 6.
TEST(Vectors, OutputMayAliasInput) {
    Vector3 u{1, 2, 3};
    const Vector3 v{4, 5, 6};
    VecCross(u, v, u);
    ExpectVecNear(u, {-3, 6, -3});
    u = {1, 2, 3};
    VecLinComb(u, v, u, 0.5L, 0.5L);
    ExpectVecNear(u, {2.5L, 3.5L, 4.5L});
    u = {3, 0, 4};
    // The sum is (6, 0, 8) with length 10, which gives (0.6, 0, 0.8) after normalising.
    VecLinCombUnit(u, u, u, 1, 1);
    ExpectVecNear(u, {0.6L, 0, 0.8L});
    VecScale(u, u, 5);
    ExpectVecNear(u, {3, 0, 4});
}

// u - u has no direction to normalise. The result must be a written zero vector, not the preset
// nines and not the NaN of a division by zero.
TEST(Vectors, UnitCombinationOfNothingIsZero) {
    const Vector3 u{1, 2, 3};
    Vector3 out{9, 9, 9};
    VecLinCombUnit(u, u, out, 1, -1);
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 0);
    EXPECT_EQ(out.z, 0);
}

// Even the zero vector yields a unit result, so callers get a usable direction for any of these
// inputs. The loose bound on the dot product is for the case with x = 9e-6, whose small component
// is disregarded.
TEST(Vectors, PerpendicularIsUnitAndOrthogonal) {
    const Vector3 cases[] = {{1, 2, 3}, {0, 2, 0}, {0, 0, -3}, {9e-6L, 0, 5}, {-4, 0, 0}, {0, 0, 0}};
    for (const Vector3& v : cases) {
        Vector3 p;
        VecPerpendicular(v, p);
        EXPECT_NEAR(double(VecLength(p)), 1, Tight);
        EXPECT_NEAR(double(VecDot(p, v)), 0, 1e-4);  // components below Epsilon are ignored
    }
    Vector3 p;
    VecPerpendicular({0, 0, 0}, p);
    const Extended k = 1 / std::sqrt(3.0L);
    ExpectVecNear(p, {k, k, k});
}

// An offset of exactly Epsilon along one axis already separates two points, in either direction.
// The accepted point is off by 9.9e-6 on all three axes, about 1.7e-5 in a straight line.
TEST(Vectors, PointsEqualIsStrict) {
    const Vector3 o{0, 0, 0};
    EXPECT_FALSE(PointsEqual(o, {Epsilon, 0, 0}));
    EXPECT_FALSE(PointsEqual(o, {0, 0, -Epsilon}));
    EXPECT_TRUE(PointsEqual(o, {0.0000099L, -0.0000099L, 0.0000099L}));
    EXPECT_EQ(PointDistance({1, 2, 3}, {4, 6, 3}), 5);
}

TEST(Vectors, TrianglesEqualInAnyOrder) {
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0};
    const Vector3 orders[][3] = {{a, b, c}, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}};
    for (const auto& o : orders) EXPECT_TRUE(TrianglesEqual(a, b, c, o[0], o[1], o[2]));
    EXPECT_TRUE(TrianglesEqual(a, b, c, {0, 0, 5e-6L}, c, b));
    EXPECT_FALSE(TrianglesEqual(a, b, c, a, b, {0, 1, 1}));
    // Each corner of the second triangle occurs in the first, but b has no partner. Checking
    // membership in one direction would wrongly accept this pair.
    EXPECT_FALSE(TrianglesEqual(a, b, c, a, a, c));
}

TEST(Vectors, TriangleArea) {
    EXPECT_NEAR(double(TriangleArea({0, 0, 0}, {3, 0, 0}, {0, 4, 0})), 6, 1e-15);
    EXPECT_NEAR(double(TriangleArea({1, 1, 1}, {2, 2, 1}, {1, 2, 2})), std::sqrt(3.0) / 2, 1e-15);
    // The true area is 5e-7, and it is returned as exactly 0.
    EXPECT_EQ(TriangleArea({0, 0, 0}, {1e-3L, 0, 0}, {0, 1e-3L, 0}), 0);  // area below Epsilon
    // Flat triangles: rounding can push Heron's product below zero; the result must still be 0.
    const Vector3 flat[][3] = {
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
        {{0.1L, 0.2L, 0.3L}, {0.3L, 0.6L, 0.9L}, {0.7L, 1.4L, 2.1L}},
        {{1, 0, 0}, {1, 0, 0}, {5, 3, 0}},
        {{-3.3L, 1.7L, 0}, {0.1L, 0.1L, 0.1L}, {3.5L, -1.5L, 0.2L}},
    };
    for (const auto& t : flat) EXPECT_EQ(TriangleArea(t[0], t[1], t[2]), 0);
    // This one does go below zero (by about 2e-14).
    const Vector3 a{-3.8L, -3.3L, -4.8L}, v{-1, -4.8L, -4};
    Vector3 b, c;
    // b = a + v and c = a - 4.8 v lie on one line through a, so the exact area is zero and just
    // rounding decides the sign of the product.
    VecLinComb(a, v, b, 1, 1);
    VecLinComb(a, v, c, 1, -4.8L);
    EXPECT_EQ(TriangleArea(a, b, c), 0);
}

TEST(PlaneFigures, BasicOperations) {
    EXPECT_EQ(Point2Distance({1, 1}, {4, 5}), 5);
    Vector2 v{3, 4};
    // A quarter turn anticlockwise, (x, y) to (-y, x), written over its own input.
    Vec2Perp(v, v);
    EXPECT_EQ(v.x, -4);
    EXPECT_EQ(v.y, 3);
    Vec2LinComb(v, {1, 1}, v, 2, -1);
    EXPECT_EQ(v.x, -9);
    EXPECT_EQ(v.y, 5);
    // Anticlockwise corners give a positive area, and exchanging two corners changes the sign. The
    // last triangle has base 4 and height 4, hence 8.
    EXPECT_EQ(Triangle2SignedArea({0, 0}, {1, 0}, {0, 1}), 0.5L);
    EXPECT_EQ(Triangle2SignedArea({0, 0}, {0, 1}, {1, 0}), -0.5L);
    EXPECT_EQ(Triangle2SignedArea({2, 3}, {6, 3}, {4, 7}), 8);
}

// ---------------------------------------------------------------- planes

TEST(Planes, ThroughPoints) {
    Plane e;
    // Preset to a value that is neither result, so the 0 below proves that success is written too.
    int32_t failed = 7;
    PlaneThroughPoints({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, e, failed);
    EXPECT_EQ(failed, 0);
    ExpectVecNear(e.normal, {0, 0, 1});
    EXPECT_EQ(e.d, 0);

    // x + 2y + 2z = 3: the unit normal (1, 2, 2)/3 and d = 1.
    PlaneThroughPoints({3, 0, 0}, {1, 1, 0}, {1, 0, 1}, e, failed);
    EXPECT_EQ(failed, 0);
    ExpectVecNear(e.normal, {1.0L / 3, 2.0L / 3, 2.0L / 3});
    EXPECT_NEAR(double(e.d), 1, Tight);

    // Each failing call must leave the plane of the last successful one in place.
    const Plane before = e;
    const Vector3 failing[][3] = {
        {{0, 0, 0}, {1e-7L, 0, 0}, {0, 1e-7L, 0}},  // points too close
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},          // collinear
        {{0, 0, 0}, {1, 0, 0}, {2, 1e-11L, 0}},     // |n| below 1e-10
    };
    for (const auto& p : failing) {
        PlaneThroughPoints(p[0], p[1], p[2], e, failed);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(e.normal.z, before.normal.z);
        EXPECT_EQ(e.d, before.d);
    }
}

TEST(Planes, DistanceAndMembership) {
    Plane e;
    PlaneFromPointNormal({0, 0, 2}, {0, 0, 2}, e);  // 2z = 4, normal kept as handed
    EXPECT_EQ(e.d, 4);
    // The distance is signed and divided by the length of the normal: (2·5 - 4) / 2 = 3 above the
    // plane, and (-2 - 4) / 2 = -3 below it.
    EXPECT_EQ(PointPlaneDistance({7, -1, 5}, e), 3);
    EXPECT_EQ(PointPlaneDistance({7, -1, -1}, e), -3);
    EXPECT_TRUE(PointInPlane({1, 1, 2 + 4e-6L}, e));   // |2z - 4| = 8e-6
    EXPECT_FALSE(PointInPlane({1, 1, 2 + 6e-6L}, e));  // not divided by |n|
    // A zero normal gives distance 0 instead of a division by zero.
    const Plane none{{0, 0, 0}, 3};
    EXPECT_EQ(PointPlaneDistance({1, 2, 3}, none), 0);

    // Components of 5e-8 and 9e-8 become zero, while -2e-7 is kept.
    Plane s{{5e-8L, -2e-7L, 1}, -9e-8L};
    PlaneSnapToZero(s);
    EXPECT_EQ(s.normal.x, 0);
    EXPECT_EQ(s.normal.y, -2e-7L);
    EXPECT_EQ(s.normal.z, 1);
    EXPECT_EQ(s.d, 0);
}

// The code names the coordinate plane that the normal is perpendicular to, whatever the normal's
// sign or length. A clearly non-zero d makes the plane general even when the normal fits, and a
// normal component of 9e-6 counts as zero.
TEST(Planes, CoordinatePlaneKind) {
    struct Case { Plane e; PlaneCode code; };
    const Case cases[] = {
        {{{0, 0, 1}, 0}, PlaneXY},      {{{0, 0, -2}, Epsilon}, PlaneXY},
        {{{1, 0, 0}, 0}, PlaneYZ},      {{{0, 1, 0}, 0}, PlaneZX},
        {{{1, 1, 0}, 0}, PlaneGeneral}, {{{0, 1, 1}, 0}, PlaneGeneral},
        {{{1, 0, 1}, 0}, PlaneGeneral}, {{{1, 2, 3}, 0}, PlaneGeneral},
        {{{0, 0, 1}, 5}, PlaneGeneral}, {{{9e-6L, 1, 0}, 0}, PlaneZX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoordinatePlaneKind(c.e), c.code)
            << double(c.e.normal.x) << " " << double(c.e.normal.y) << " " << double(c.e.normal.z);
}

TEST(Planes, ParallelAndCoincident) {
    // doubled and flipped multiply all four numbers of e by one factor and so describe the same
    // plane. shifted changes just d, tilted just the direction, and perpendicular has a normal
    // with dot product 2 - 2 + 0 = 0.
    const Plane e{{1, 2, 2}, 3};
    const Plane doubled{{2, 4, 4}, 6};
    const Plane flipped{{-1, -2, -2}, -3};
    const Plane shifted{{1, 2, 2}, 3.1L};
    const Plane tilted{{1, 2, 2.1L}, 3};
    const Plane perpendicular{{2, -1, 0}, 3};
    EXPECT_TRUE(PlanesParallel(e, doubled));
    EXPECT_TRUE(PlanesParallel(e, flipped));
    EXPECT_FALSE(PlanesParallel(e, tilted));

    EXPECT_TRUE(PlanesCoincide(true, e, doubled));
    EXPECT_TRUE(PlanesCoincide(true, e, flipped));
    EXPECT_TRUE(PlanesCoincide(false, doubled, e));
    EXPECT_FALSE(PlanesCoincide(true, e, shifted));
    EXPECT_FALSE(PlanesCoincide(true, e, tilted));
    EXPECT_FALSE(PlanesCoincide(true, e, perpendicular));
    EXPECT_FALSE(PlanesCoincide(false, e, perpendicular));  // no meeting point: not the same plane
    EXPECT_FALSE(PlanesCoincide(false, {{1, 0, 0}, 0}, {{1e-7L, 1, 0}, 0}));  // nearly so: 0/1e-7 is no parameter
    EXPECT_TRUE(PlanesCoincide(true, {{0, 0, 1}, 0}, {{0, 0, 3}, 0}));
}

TEST(Planes, FourPointsCoplanar) {
    Plane e{{7, 7, 7}, 7};
    uint8_t coplanar = 9;
    // Four points on one line fix no plane, so the answer is 0 and the preset plane must survive.
    FourPointsCoplanar({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}, coplanar, e);
    EXPECT_EQ(coplanar, 0);
    EXPECT_EQ(e.d, 7);  // unchanged

    FourPointsCoplanar({0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, coplanar, e);
    EXPECT_EQ(coplanar, 1);
    // The sign of d follows the direction of the normal, so the height 1 is checked without it.
    EXPECT_NEAR(double(std::fabs(e.d)), 1, Tight);

    FourPointsCoplanar({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, coplanar, e);
    EXPECT_EQ(coplanar, 0);

    // A, B, C collinear: the plane comes from A, B, D and C lies on it.
    FourPointsCoplanar({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 3, 4}, coplanar, e);
    EXPECT_EQ(coplanar, 1);
    // AB × AD = (1, 0, 0) × (0, 3, 4) = (0, -4, 3), divided by its length 5.
    ExpectVecNear(e.normal, {0, -0.8L, 0.6L});
}

// The arc runs from a through b to c, here the upper half of the unit circle. Lying on the circle
// is not enough, as 270° shows. The end belongs to the arc; past it, 0.01° moves the point by
// about 0.00017 and is lost in the rounding, while 1° moves it by about 0.017 and is not.
TEST(Planes, PointOnArcOfThreePoints) {
    const Vector3 a{1, 0, 0}, b{0, 1, 0}, c{-1, 0, 0};
    auto onCircle = [](long double deg) {
        return Vector3{std::cos(deg * DegToRad), std::sin(deg * DegToRad), 0};
    };
    EXPECT_TRUE(PointOnArcOfThreePoints(onCircle(45), a, b, c));
    EXPECT_TRUE(PointOnArcOfThreePoints(onCircle(135), a, b, c));
    EXPECT_TRUE(PointOnArcOfThreePoints(c, a, b, c));
    EXPECT_FALSE(PointOnArcOfThreePoints(onCircle(270), a, b, c));
    EXPECT_FALSE(PointOnArcOfThreePoints(onCircle(181), a, b, c));
    // Lengths are compared at three decimals: just past C still counts.
    EXPECT_TRUE(PointOnArcOfThreePoints(onCircle(180.01L), a, b, c));
}

// ---------------------------------------------------------------- angles

TEST(Angles, BetweenSegments) {
    // Both segments start at o, so the table entries are the directions themselves. Angles are in
    // degrees from 0 to 180, and a segment without length gives 0.
    const Vector3 o{0, 0, 0};
    struct Case { Vector3 b, d; Extended deg; };
    const Case cases[] = {
        {{1, 0, 0}, {0, 2, 0}, 90},
        {{1, 0, 0}, {-3, 0, 0}, 180},
        {{1, 0, 0}, {5, 0, 0}, 0},
        {{1, 0, 0}, {1, std::sqrt(3.0L), 0}, 60},
        {{1, 1, 0}, {-1, 0, 0}, 135},
        {{0, 0, 0}, {1, 0, 0}, 0},  // zero-length direction
        {{1, 0, 0}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(double(AngleBetweenSegments(o, c.b, o, c.d)), double(c.deg), 1e-12);
    // Different start points: the directions are (1, 0, 0) and (0, 2, 0), and where the segments
    // lie does not matter.
    EXPECT_NEAR(double(AngleBetweenSegments({1, 1, 1}, {2, 1, 1}, {5, 5, 5}, {5, 7, 5})), 90, 1e-12);
}

TEST(Angles, PlanesAndLines) {
    const Plane xy{{0, 0, 1}, 0};
    // Measured as 180 minus the angle of the normals: equal directions give 180, and normals 45
    // degrees apart give 135.
    EXPECT_NEAR(double(AngleBetweenPlanes(xy, {{0, 0, 2}, 1})), 180, 1e-12);
    EXPECT_NEAR(double(AngleBetweenPlanes(xy, {{1, 0, 0}, 0})), 90, 1e-12);
    EXPECT_NEAR(double(AngleBetweenPlanes(xy, {{0, 1, 1}, 0})), 135, 1e-12);

    // The sign tells whether the line from a to b runs with the normal or against it, so
    // exchanging the ends turns 90 into -90. The direction (√3, 0, 1) has length 2 and rises by 1:
    // sine 1/2, hence 30.
    struct Case { Vector3 a, b; Extended deg; };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 3}, 90},
        {{0, 0, 3}, {0, 0, 0}, -90},
        {{1, 1, 0}, {4, 5, 0}, 0},
        {{0, 0, 0}, {std::sqrt(3.0L), 0, 1}, 30},
        {{0, 0, 0}, {1, 0, -1}, -45},
    };
    for (const Case& c : cases) EXPECT_NEAR(double(AngleLinePlane(c.a, c.b, xy)), double(c.deg), 1e-12);
}

}  // namespace
}  // namespace kiv
