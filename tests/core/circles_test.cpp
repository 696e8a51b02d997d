/*
 * Checks the circle through three points and the intersections of a line with a sphere and of two
 * circles, first on cases small enough to work by hand, then on random ones judged by independent
 * formulas or by the distances the results must keep. The functions answer through reference
 * arguments, so the tests preset these to values no right answer has. That shows both that a
 * success writes them and that a failure leaves the points alone. Touching cases get tests of
 * their own, because there rounding decides between no point and two.
 */
#include "core/circles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/random_vectors.h"

namespace kiv {
namespace {

using test::Dot;
using test::ExpectNear;
using test::Norm;

using Random = test::RandomNumbers<97531>;

// Outputs preset to this point must come back unchanged when a call finds nothing; no case here
// expects it as a real result.
const Vector3 Unset{7, 7, 7};
const Plane Xy{{0, 0, 1}, 0};

// ---------------------------------------------------------------- circle through three points

TEST(CircleThroughThreePoints, AgainstCircumcentreFormula) {
    Random rnd;
    for (int i = 0; i < 50; ++i) {
        const Vector3 a = rnd.point(), b = rnd.point(), c = rnd.point();
        const Vector3 u = a - c, v = b - c, n = Cross(u, v);
        // The length of n is twice the triangle's area, and the formula below divides by its
        // square, so flat triangles would lose the accuracy that the 1e-9 comparison asks for.
        if (Norm(n) < 1) continue;  // nearly collinear
        // c + ((|u|²v - |v|²u) × (u × v)) / (2|u × v|²)
        const Vector3 expected = c + 1 / (2 * Dot(n, n)) * Cross(Dot(u, u) * v - Dot(v, v) * u, n);
        Plane e;
        PlaneFromPointNormal(a, n, e);
        Vector3 centre;
        Extended radius = -1;
        int32_t flag = -1;
        CircleThroughThreePoints(e, a, b, c, centre, radius, flag);
        ASSERT_EQ(flag, 0);
        ExpectNear(centre, expected, 1e-9);
        EXPECT_NEAR(double(radius), double(Norm(expected - a)), 1e-9);
        // Scaled by 1e10, a radius kept to ten decimals is a whole number but for floating-point
        // noise. The 1e-9 comparison above is wide enough to let that rounding through.
        const Extended tenDecimals = radius * 1e10L;
        EXPECT_NEAR(double(tenDecimals - nearbyintl(tenDecimals)), 0, 1e-6) << "radius rounded to ten decimals";
    }
}

TEST(CircleThroughThreePoints, CollinearPointsFail) {
    Vector3 centre = Unset;
    Extended radius = 7;
    int32_t flag = -1;
    // All three points lie on y = x, so no circle passes through them: the flag turns to 1, and
    // centre and radius keep their presets.
    CircleThroughThreePoints(Xy, {0, 0, 0}, {1, 1, 0}, {3, 3, 0}, centre, radius, flag);
    EXPECT_EQ(flag, 1);
    ExpectNear(centre, Unset, 0);
    EXPECT_EQ(radius, 7);
}

// ---------------------------------------------------------------- line and sphere

TEST(LineSphereIntersection, Analytic) {
    Vector3 x1, x2;
    uint8_t found = 9;
    // At height 0.6 the unit sphere is cut at x = ±sqrt(1 - 0.36) = ±0.8. The order counts here:
    // x1 is the point nearer the line's second point.
    LineSphereIntersection({-5, 0.6L, 0}, {5, 0.6L, 0}, {0, 0, 0}, 1, x1, x2, found);
    EXPECT_EQ(found, 1);
    ExpectNear(x1, {0.8L, 0.6L, 0});
    ExpectNear(x2, {-0.8L, 0.6L, 0});

    Random rnd;
    for (int i = 0; i < 50; ++i) {
        const Vector3 a = rnd.point(), b = rnd.point(), c = rnd.point();
        const Extended r = rnd(0.1, 15);
        // The cross product with a unit direction gives the centre's distance from the line, which
        // decides between hit and miss without using the function under test.
        const Extended h = Norm(Cross(c - a, Unit(b - a)));
        LineSphereIntersection(a, b, c, r, x1, x2, found);
        ASSERT_EQ(found, h <= r ? 1 : 0);
        if (found == 0) continue;
        for (const Vector3& x : {x1, x2}) {
            EXPECT_NEAR(double(Norm(x - c)), double(r), 1e-9);
            // Lying on the sphere is not enough; this product vanishes only for points on the line
            // through a and b.
            EXPECT_NEAR(double(Norm(Cross(x - a, b - a))), 0, 1e-9);
        }
    }
}

TEST(LineSphereIntersection, TangentsAndMisses) {
    struct Case { Extended height; uint8_t found; };
    const Case cases[] = {
        {1, 1},              // tangent
        {1 + 1e-12L, 1},     // off by rounding only: still the touching point
        {1.0000001L, 0},     // a real miss
    };
    for (const Case& c : cases) {
        Vector3 x1 = Unset, x2 = Unset;
        uint8_t found = 9;
        LineSphereIntersection({-3, c.height, 0}, {4, c.height, 0}, {0, 0, 0}, 1, x1, x2, found);
        EXPECT_EQ(found, c.found) << double(c.height);
        // A tangent gives the same touching point in both outputs. It is the line's own point
        // nearest the centre, so at height 1 + 1e-12 the y expected is that height and not 1.
        const Vector3 expected = c.found ? Vector3{0, c.height, 0} : Unset;
        ExpectNear(x1, expected, 1e-15);
        ExpectNear(x2, expected, 1e-15);
    }

    // Tangent lines in general position, where rounding lands on either side of zero.
    Random rnd;
    for (int i = 0; i < 200; ++i) {
        const Vector3 c = rnd.point(), n = rnd.unit();
        const Extended r = rnd(0.1, 15);
        const Vector3 touch = c + r * n;
        // Being perpendicular to the radius n, this direction makes the line touch the sphere
        // exactly at touch.
        const Vector3 along = Unit(Cross(n, rnd.point()));
        Vector3 x1, x2;
        uint8_t found = 9;
        LineSphereIntersection(touch + rnd() * along, touch + rnd(11, 20) * along, c, r,
                               x1, x2, found);
        ASSERT_EQ(found, 1) << i;
        // Half the chord is the root of r² - h², so an error of 1e-16 under the root already moves
        // a point by 1e-8.
        ExpectNear(x1, touch, 1e-8);
        ExpectNear(x2, touch, 1e-8);
    }
}

TEST(LineSphereIntersection, NoLine) {
    Vector3 x1 = Unset, x2 = Unset;
    uint8_t found = 9;
    // Two equal points give no direction. The point is inside the sphere, so a miss by distance is
    // not what makes found 0.
    LineSphereIntersection({1, 0, 0}, {1, 0, 0}, {0, 0, 0}, 2, x1, x2, found);
    EXPECT_EQ(found, 0);
    ExpectNear(x1, Unset, 0);
}

// ---------------------------------------------------------------- two circles

TEST(CircleCircleIntersection, Analytic) {
    Vector3 x1, x2;
    uint8_t found = 9;
    // The common chord lies at x = (25 - 9 + 16) / (2 * 4) = 4 and reaches sqrt(25 - 16) = 3 to
    // either side.
    CircleCircleIntersection({0, 0, 0}, {4, 0, 0}, Xy, 5, 3, x1, x2, found);
    EXPECT_EQ(found, 1);
    ExpectNear(x1, {4, -3, 0});
    ExpectNear(x2, {4, 3, 0});

    // The common chord through M1: the points come in either order.
    CircleCircleIntersection({0, 0, 0}, {4, 0, 0}, Xy, 3, 5, x1, x2, found);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(double(x1.x), 0, 1e-15);
    EXPECT_NEAR(double(x2.x), 0, 1e-15);
    EXPECT_NEAR(double(std::fabs(x1.y)), 3, 1e-15);
    EXPECT_NEAR(double(x1.y + x2.y), 0, 1e-15);

    Random rnd;
    for (int i = 0; i < 100; ++i) {
        const Vector3 m1 = rnd.point(), n = rnd.unit();
        const Vector3 inPlane = Unit(Cross(n, rnd.point()));
        const Vector3 m2 = m1 + rnd(0.5, 8) * inPlane;
        const Extended r1 = rnd(0.5, 8), r2 = rnd(0.5, 8), e = Norm(m2 - m1);
        Plane plane;
        // The normal's length varies from 0.1 to 3, and the results must not depend on it.
        PlaneFromPointNormal(m1, rnd(0.1, 3) * n, plane);
        CircleCircleIntersection(m1, m2, plane, r1, r2, x1, x2, found);
        // Two common points need a triangle with sides r1, r2 and e: radii 5 and 3 at distance 4
        // meet because 2 < 4 < 8.
        ASSERT_EQ(found, (e < r1 + r2 && e > std::fabs(r1 - r2)) ? 1 : 0) << i;
        if (found == 0) continue;
        for (const Vector3& x : {x1, x2}) {
            EXPECT_NEAR(double(Norm(x - m1)), double(r1), 1e-9);
            EXPECT_NEAR(double(Norm(x - m2)), double(r2), 1e-9);
            // In space a whole ring of points keeps both distances; this check holds the two
            // results to the circles' plane.
            EXPECT_NEAR(double(Dot(x - m1, n)), 0, 1e-9);
        }
    }
}

TEST(CircleCircleIntersection, EdgeCases) {
    struct Case { Vector3 m2; Extended r1, r2; uint8_t found; Vector3 x; };
    const Case cases[] = {
        {{2, 0, 0}, 1, 1, 1, {1, 0, 0}},                  // touching from outside
        {{2 + 1e-13L, 0, 0}, 1, 1, 1, {1, 0, 0}},         // touching, apart by rounding only
        {{2.001L, 0, 0}, 1, 1, 0, Unset},                  // apart
        {{2, 0, 0}, 5, 1, 0, Unset},                       // one inside the other
        {{2, 0, 0}, 3, 1, 1, {3, 0, 0}},                   // touching from inside
        {{2, 0, 0}, 1, 3, 1, {-1, 0, 0}},                  // touching from inside, the other way
        {{1e-6L, 0, 0}, 1, 1, 0, Unset},                   // concentric
    };
    for (const Case& c : cases) {
        Vector3 x1 = Unset, x2 = Unset;
        uint8_t found = 9;
        // In the last case the circles would cross near (0, ±1), yet with centres only 1e-6 apart
        // they count as concentric and give no point.
        CircleCircleIntersection({0, 0, 0}, c.m2, Xy, c.r1, c.r2, x1, x2, found);
        EXPECT_EQ(found, c.found) << double(c.m2.x) << " " << double(c.r1) << " " << double(c.r2);
        ExpectNear(x1, c.x, 1e-12);
        ExpectNear(x2, c.x, 1e-12);
    }
}

TEST(CircleCircleIntersection, NearTangentCirclesGiveOneTouchingPoint) {
    Random rnd;
    for (int i = 0; i < 200; ++i) {
        const Vector3 m1 = rnd.point(), n = rnd.unit();
        const Vector3 u = Unit(Cross(n, rnd.point()));
        const Extended r1 = rnd(0.5, 8), r2 = rnd(0.5, 8);
        // Nearly equal radii would bring the centres almost together, close to the concentric
        // case, so such a round touches from outside instead.
        const bool inside = i % 2 == 1 && std::fabs(r1 - r2) > 0.1;
        // The sign of r1 - r2 matters: with radii 2 and 5, M2 lies at -3u, and the touching point
        // 2u is 5 away from it.
        const Vector3 m2 = m1 + (inside ? r1 - r2 : r1 + r2) * u;
        const Vector3 touch = m1 + r1 * u;  // M2 lies on the far side when r1 < r2 inside
        Plane plane;
        PlaneFromPointNormal(m1, n, plane);
        Vector3 x1, x2;
        uint8_t found = 9;
        CircleCircleIntersection(m1, m2, plane, r1, r2, x1, x2, found);
        ASSERT_EQ(found, 1) << i;
        ExpectNear(x1, touch, 1e-7);
        ExpectNear(x2, touch, 1e-7);
    }
}

TEST(CircleCircleIntersection, PlaneAcrossTheCentres) {
    Vector3 x1 = Unset, x2 = Unset;
    uint8_t found = 9;
    // The plane stands across the line of centres and M2 is 4 off it, so radii that meet in the Xy
    // plane give nothing here.
    CircleCircleIntersection({0, 0, 0}, {4, 0, 0}, {{1, 0, 0}, 0}, 5, 3, x1, x2, found);
    EXPECT_EQ(found, 0);
    ExpectNear(x1, Unset, 0);
}

}  // namespace
}  // namespace kiv
