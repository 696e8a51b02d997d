/*
 * Checks small geometry and number helpers against results found another way: hand-picked values,
 * closed formulas, and a slow stepping search for the multiples. Random input is mixed with fixed
 * edge cases such as points on an edge, parallel directions, overflow and NaN. The tests share no
 * state; one that needs random numbers makes its own source.
 */
#include "core/small_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "support/random_vectors.h"

namespace kiv {
namespace {

using test::Dot;
using test::ExpectNear;
using test::Norm;

using Random = test::RandomNumbers<24680>;

// ---------------------------------------------------------------- plane frames

TEST(PlaneFrame, CoordinatesAndBackInATiltedFrame) {
    Random rnd;
    const Vector3 o{1, -2, 3};
    const Vector3 e1 = Unit({1, 2, 2});
    // The cross product is perpendicular to e1, so e1 and e2 form a frame of perpendicular unit
    // vectors. That is what lets u and v be read back from the point.
    const Vector3 e2 = Unit(Cross({0.3L, -1, 0.7L}, e1));
    for (int i = 0; i < 20; ++i) {
        const Extended u = rnd(), v = rnd();
        Vector3 p;
        PointFromPlaneCoords(o, e1, e2, u, v, p);
        ExpectNear(p, o + (u * e1 + v * e2), 1e-15);
        Vector2 uv;
        PlaneCoordsOfPoint(o, e1, e2, p, uv);
        EXPECT_NEAR(double(uv.x), double(u), 1e-14);
        EXPECT_NEAR(double(uv.y), double(v), 1e-14);
    }
}

// The bound lies between 9e-7 and 1.1e-6 and applies to the size of a coordinate, so -9e-7 becomes
// zero and -2 stays. Larger values must come back exactly.
TEST(Point2SnapToZero, OnlyTinyCoordinatesBecomeZero) {
    Vector2 p{9e-7L, -9e-7L};
    Point2SnapToZero(p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    p = {1.1e-6L, -2};
    Point2SnapToZero(p);
    EXPECT_EQ(p.x, 1.1e-6L);
    EXPECT_EQ(p.y, -2);
}

// ---------------------------------------------------------------- triangles

TEST(PointInTriangle, InsideOnAnEdgeAndOutside) {
    // A triangle in a tilted plane; Q given by its barycentric weights for A, B and C.
    const Vector3 a{0, 0, 0}, b{4, 1, 2}, c{1, 3, -1};
    // The weights of a row add up to 1, so their signs place Q: all positive is inside (1), a zero
    // without a negative is on an edge (0), a negative is outside (-1). Corner A is the exception
    // with -1, while B and C give 0. Weights 0, 0.5, 0.5 give (2.5, 2, 0.5), the middle of BC.
    struct Case {
        Extended wa, wb, wc;
        int32_t expected;
    };
    const Case cases[] = {
        {1.0L / 3, 1.0L / 3, 1.0L / 3, 1},
        {0.7L, 0.2L, 0.1L, 1},
        {0.05L, 0.05L, 0.9L, 1},
        {0, 0.5L, 0.5L, 0},    // on BC
        {0.3L, 0, 0.7L, 0},    // on CA
        {0.6L, 0.4L, 0, 0},    // on AB
        {-0.2L, 0.6L, 0.6L, -1},
        {0.5L, -0.1L, 0.6L, -1},
        {0.5L, 0.6L, -0.1L, -1},
        {-1, -1, 3, -1},
        {2, -0.5L, -0.5L, -1},
        {1, 0, 0, -1},  // at A no line runs from A through Q
        {0, 1, 0, 0},
        {0, 0, 1, 0},
    };
    for (const Case& c0 : cases) {
        const Vector3 q = c0.wa * a + (c0.wb * b + c0.wc * c);
        EXPECT_EQ(PointInTriangle(q, a, b, c), c0.expected) << double(c0.wa) << " " << double(c0.wb);
    }
}

TEST(TriangleCentroid, IsTheMeanOfTheCorners) {
    Random rnd;
    for (int i = 0; i < 10; ++i) {
        const Vector3 a = rnd.point(), b = rnd.point(), c = rnd.point();
        Vector3 s;
        TriangleCentroid(a, b, c, s);
        ExpectNear(s, 1.0L / 3 * (a + (b + c)), 1e-14);
    }
}

// ---------------------------------------------------------------- tangent points

TEST(TangentPointsFromPoint, KnownCase) {
    Vector3 t1, t2;
    int32_t found = 0;
    // With r = 1 and d = 2 both points have x = r²/d = 0.5 and lie √(1 - 0.25) = √3/2 off the
    // axis. Their order is fixed too: t1 is on the side of (P - M) × n, here -y.
    TangentPointsFromPoint({2, 0, 0}, {0, 0, 0}, {0, 0, 1}, 1, t1, t2, found);
    ASSERT_EQ(found, 1);
    ExpectNear(t1, {0.5L, -std::sqrt(3.0L) / 2, 0}, 1e-15);
    ExpectNear(t2, {0.5L, std::sqrt(3.0L) / 2, 0}, 1e-15);
}

// Closed form: T = M + (r²/d²)(P - M) ± (r·√(d² - r²)/d)·w, w across PM in the plane.
TEST(TangentPointsFromPoint, AgainstTheClosedForm) {
    Random rnd;
    for (int i = 0; i < 30; ++i) {
        const Vector3 m = rnd.point(), n = Unit(rnd.point());
        const Vector3 inPlane = Unit(Cross(n, rnd.point()));
        const Extended r = rnd(0.5, 3), d = r + rnd(0.1, 5);
        const Vector3 p = m + d * inPlane;
        Vector3 t1, t2;
        int32_t found = 0;
        TangentPointsFromPoint(p, m, n, r, t1, t2, found);
        ASSERT_EQ(found, 1);
        const Vector3 w = Unit(Cross(inPlane, n));
        const Vector3 foot = m + r * r / d * inPlane;
        const Extended h = r * std::sqrt(d * d - r * r) / d;
        ExpectNear(t1, foot + h * w, 1e-12);
        ExpectNear(t2, foot - h * w, 1e-12);
        // A check that does not lean on the formula: the point lies on the circle, and its radius
        // is perpendicular to the tangent.
        for (const Vector3& t : {t1, t2}) {
            EXPECT_NEAR(double(Norm(t - m)), double(r), 1e-12);
            EXPECT_NEAR(double(Dot(t - m, t - p)), 0, 1e-11);
        }
    }
}

TEST(TangentPointsFromPoint, NoneFromInsideOrOnTheCircleOrWithNormalAlongPM) {
    const Vector3 keep{7, 7, 7};
    struct Case {
        Vector3 p, n;
    };
    // P is inside the circle, on it, and so little outside (1.000005) that there is still no
    // result. The last two normals, one along PM and one zero, have a zero cross product with PM
    // and so give no direction across it.
    for (const Case& c : {Case{{0.5L, 0, 0}, {0, 0, 1}}, Case{{1, 0, 0}, {0, 0, 1}}, Case{{1.000005L, 0, 0}, {0, 0, 1}},
                          Case{{3, 0, 0}, {1, 0, 0}}, Case{{3, 0, 0}, {0, 0, 0}}}) {
        Vector3 t1 = keep, t2 = keep;
        // Starting from 7 shows that found is written even without a result, while t1 and t2 keep
        // what they held.
        int32_t found = 7;
        TangentPointsFromPoint(c.p, {0, 0, 0}, c.n, 1, t1, t2, found);
        EXPECT_EQ(found, 0);
        ExpectNear(t1, keep, 0);
        ExpectNear(t2, keep, 0);
    }
}

// ---------------------------------------------------------------- perpendicular of a line

TEST(LinePerpendicular, IsAUnitVectorAcrossTheLine) {
    Random rnd;
    std::vector<std::pair<Vector3, Vector3>> lines;
    for (int i = 0; i < 20; ++i) lines.push_back({rnd.point(), rnd.point()});
    lines.push_back({{0, 0, 0}, {0, 0, 1}});
    // Here the point built from A lies on the line itself: A + 4·(B - A).
    lines.push_back({{0, 0, 0}, {5.0L / 3, 2.5L, 5}});
    for (const auto& [a, b] : lines) {
        const Vector3 v = LinePerpendicular(a, b);
        EXPECT_NEAR(double(Norm(v)), 1, 1e-15);
        EXPECT_NEAR(double(Dot(v, Unit(b - a))), 0, 1e-15);
    }
    // Two equal points have no direction; the answer is then the zero vector, so a caller cannot
    // count on length 1.
    const Vector3 none = LinePerpendicular({1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(Norm(none), 0);
}

// ---------------------------------------------------------------- arrays and multiples

TEST(ArraysEqual, SameLengthAndEntriesWithinZeroEpsilon) {
    EXPECT_TRUE(ArraysEqual({1, 2, 3}, {1, 2 + 9e-7L, 3}));
    EXPECT_FALSE(ArraysEqual({1, 2, 3}, {1, 2 + 2e-6L, 3}));
    EXPECT_FALSE(ArraysEqual({1, 2}, {1, 2, 3}));
    // Two empty arrays do not count as equal, so true also means that there was something to
    // compare.
    EXPECT_FALSE(ArraysEqual({}, {}));
    EXPECT_FALSE(ArraysEqual({std::numeric_limits<Extended>::quiet_NaN()}, {0}));
}

int64_t Gcd(int64_t a, int64_t b) { return b == 0 ? a : Gcd(b, a % b); }

TEST(LeastCommonMultiple, KnownValuesAndBrokenArguments) {
    struct Case {
        int32_t a, b, expected;
    };
    // Signs are dropped and a zero argument gives 0. A multiple too large for int32_t gives 0 as
    // well: 46340 · 46341 = 2147441940 still fits, but the smallest int32_t and 2 lead to 2^31,
    // one too many.
    const Case cases[] = {
        {4, 6, 12}, {6, 4, 12}, {7, 7, 7}, {1, 9, 9}, {12, 18, 36}, {5, 3, 15},
        {0, 5, 0}, {5, 0, 0}, {0, 0, 0}, {-4, 6, 12}, {-4, -6, 12},
        {46340, 46341, 46340 * 46341}, {2147483647, 2147483646, 0}, {std::numeric_limits<int32_t>::min(), 2, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LeastCommonMultiple(c.a, c.b), c.expected) << c.a << " " << c.b;
    for (int32_t a = 1; a <= 30; ++a)
        for (int32_t b = 1; b <= 30; ++b) EXPECT_EQ(LeastCommonMultiple(a, b), a / Gcd(a, b) * b);
}

// The candidates 2m, 3m, … with m the largest element after the first, stepped one by one.
int32_t SteppedMultiple(const std::vector<int32_t>& v) {
    int32_t m = 0;
    for (size_t i = 1; i < v.size(); ++i) m = std::max(m, v[i]);
    // Starting at k = 2 can miss the true least multiple: {2, 4} has m = 4 and gives 8, while {4,
    // 2} has m = 2 and gives 4. The loop has no upper end and divides by each element, so it suits
    // small positive values like the 1 to 12 used below.
    for (int32_t k = 2;; ++k) {
        bool all = true;
        for (int32_t e : v) all = all && (k * m) % e == 0;
        if (all) return k * m;
    }
}

TEST(ArrayLeastCommonMultiple, KnownValuesAndBrokenArguments) {
    struct Case {
        std::vector<int32_t> values;
        int32_t expected;
    };
    // The order of the values counts: {1, max} begins with 2 · max, which overflows and gives 0,
    // while {max, 1} steps by 1 and reaches max. Fewer than two values, or a zero among them, also
    // give 0.
    const Case cases[] = {
        {{3, 4}, 12}, {{5, 2, 3}, 30}, {{2, 4}, 8}, {{4, 2}, 4}, {{6, 6}, 12}, {{6, 4, 3}, 12},
        {{0, 4}, 0}, {{4, 0}, 0}, {{-3, 4}, 12}, {{3, -4}, 12}, {{5}, 0}, {{}, 0},
        {{65536, 65537}, 0}, {{std::numeric_limits<int32_t>::max(), 2}, 0}, {{1, std::numeric_limits<int32_t>::max()}, 0},
        {{std::numeric_limits<int32_t>::max(), 1}, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(ArrayLeastCommonMultiple(c.values), c.expected);
    for (int32_t a = 1; a <= 12; ++a)
        for (int32_t b = 1; b <= 12; ++b)
            for (int32_t c = 1; c <= 12; ++c) {
                EXPECT_EQ(ArrayLeastCommonMultiple({a, b}), SteppedMultiple({a, b}));
                EXPECT_EQ(ArrayLeastCommonMultiple({a, b, c}), SteppedMultiple({a, b, c}));
            }
}

// ---------------------------------------------------------------- hyperbolic functions

TEST(HyperbolicFunctions, KnownValuesAndIdentities) {
    EXPECT_NEAR(double(HyperbolicSine(1)), 1.1752011936438014, 1e-15);
    EXPECT_NEAR(double(HyperbolicCosine(1)), 1.5430806348152437, 1e-15);
    EXPECT_NEAR(double(InverseHyperbolicSine(1)), 0.88137358701954302, 1e-15);
    EXPECT_EQ(HyperbolicSine(0), 0);
    EXPECT_EQ(HyperbolicCosine(0), 1);
    for (Extended x : {-20.0L, -3.0L, -0.5L, 1e-9L, 0.25L, 2.0L, 15.0L}) {
        const Extended s = HyperbolicSine(x), c = HyperbolicCosine(x);
        // Both squares grow to about 2.7e12 at x = 15, where their difference of 1 loses its
        // digits, so the identity is checked for small x.
        if (std::fabs(x) <= 3) {
            EXPECT_NEAR(double(c * c - s * s), 1, 1e-15) << double(x);
        }
        // c is at least 1 and grows with s, which makes the bound a relative one for large x.
        EXPECT_NEAR(double(s), double((std::exp(x) - std::exp(-x)) / 2), 1e-15 * double(c));
        EXPECT_NEAR(double(InverseHyperbolicSine(s)), double(x), 1e-15 * std::max(1.0, std::fabs(double(x))));
    }
    // ln(x + √(x² + 1)) for large negative x, odd like the function.
    EXPECT_NEAR(double(InverseHyperbolicSine(-1e10L)), -double(std::log(2e10L)), 1e-12);
}

}  // namespace
}  // namespace kiv
