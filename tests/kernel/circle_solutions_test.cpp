// Circles through points and touching lines and circles, checked against classical constructions
// and known configurations; every circle found is also checked to touch what it must.

#include "kernel/circle_solutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/headless_fixture.h"

namespace kiv {
namespace {

// Checks the constructions that find circles from points, lines and circles they must meet. Each
// test runs a table of configurations, counts the slots marked as found, and then measures every
// found circle against its conditions with the distance helpers, independently of how the solver
// got there. Selected cases also compare centres or radii with values worked out by hand. The last
// test covers the table that collects solutions and its limits.
const Plane kFloor{{0, 0, 1}, 0};
constexpr double kTol = 1e-9;

// The cross product with a unit direction has the length of the perpendicular, so a and b stand
// for an unbounded line and must differ.
Extended LineDistance(const Vector3& c, const Vector3& a, const Vector3& b) {
    return VecLength(Cross(c - a, Unit(b - a)));
}
// Two circles touch from outside when their centres are the sum of the radii apart, and from
// inside when they are the difference apart. The absolute value lets either circle be the larger
// one.
bool Touches(const CircleCandidate& s, const Vector3& m, Extended r) {
    const Extended d = PointDistance(s.centre, m);
    return std::abs(d - (s.radius + r)) < 1e-7 || std::abs(d - std::abs(s.radius - r)) < 1e-7;
}
// Sorting makes the comparison independent of the slots the solver fills, so expected radii must
// be listed in ascending order.
std::vector<Extended> Radii(const CircleCandidate* c, std::size_t n) {
    std::vector<Extended> r;
    for (std::size_t i = 0; i < n; ++i)
        if (c[i].found) r.push_back(c[i].radius);
    std::sort(r.begin(), r.end());
    return r;
}
bool HasCentre(const CircleCandidate* c, std::size_t n, const Vector3& centre, Extended radius) {
    // The tolerance is wider than kTol because some expected values are written with only six
    // decimals.
    for (std::size_t i = 0; i < n; ++i)
        if (c[i].found && PointDistance(c[i].centre, centre) < 1e-5 && std::abs(c[i].radius - radius) < 1e-5)
            return true;
    return false;
}

using CircleSolutionsTest = test::HeadlessModelTest;

TEST_F(CircleSolutionsTest, ThreeLinesGiveInAndExcircles) {
    struct Case {
        Vector3 a[3], b[3];
        std::vector<Extended> radii;
    };
    // For the 3-4-5 triangle, area 6 and half perimeter 6 give the incircle 6/6 = 1 and the
    // excircles 6/3, 6/2 and 6/1. The parallels y = 0 and y = 4 force radius 2, with one circle on
    // each side of x = 0.
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {0, 3, 0}, {0, 3, 0}}, {1, 2, 3, 6}},  // 3-4-5 triangle
        {{{-1, 0, 0}, {5, 4, 0}, {0, -2, 0}}, {{1, 0, 0}, {7, 4, 0}, {0, 9, 0}}, {2, 2}},    // one parallel pair
        {{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}}, {}},          // all parallel
        {{{-1, -1, 0}, {1, -1, 0}, {0, -1, 0}}, {{1, 1, 0}, {-1, 1, 0}, {0, 1, 0}}, {}},    // through one point
    };
    for (const Case& c : cases) {
        CircleCandidates<4> out;
        Plane plane;
        // A plane is expected even where no circle exists; having no solution is not a failure.
        ASSERT_TRUE(CirclesTangentToThreeLines(c.a[0], c.b[0], c.a[1], c.b[1], c.a[2], c.b[2], out, plane));
        const std::vector<Extended> r = Radii(out.data(), 4);
        ASSERT_EQ(r.size(), c.radii.size());
        for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], c.radii[i], kTol);
        for (const CircleCandidate& s : out)
            for (int i = 0; s.found && i < 3; ++i) EXPECT_NEAR(LineDistance(s.centre, c.a[i], c.b[i]), s.radius, kTol);
    }
}

TEST_F(CircleSolutionsTest, TwoLinesAndAPoint) {
    struct Case {
        Vector3 a1, b1, a2, b2, p;
        int count;
    };
    // With the axes and (1,2), a centre (r,r) needs (r-1)² + (r-2)² = r², so r is 1 or 5. At the
    // crossing only a circle of radius 0 would fit, and that does not count.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 4, 0}, {3, 4, 0}, {0, 1, 0}, 2},   // parallels 4 apart, r 2, ±√3
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 2, 0}, 2},   // axes: centres (1,1) and (5,5)
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {3, 0, 0}, 2},   // on a line: (3,±3)
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {2, 2, 0}, 2},   // on a bisector
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, 0},   // at the crossing
        {{0, 0, 0}, {1, 0, 0}, {0, 4, 0}, {3, 4, 0}, {0, 5, 0}, 0},   // outside the strip
        {{0, 0, 0}, {1, 0, 0}, {0, 4, 0}, {3, 4, 0}, {2, 4, 0}, 1},   // on one of the parallels
    };
    for (const Case& c : cases) {
        CircleCandidates<2> out;
        Plane plane;
        ASSERT_TRUE(CirclesTangentToTwoLinesThroughPoint(c.a1, c.b1, c.a2, c.b2, c.p, out, plane));
        ASSERT_EQ(CountCandidates(out), c.count) << c.p.x << " " << c.p.y;
        for (const CircleCandidate& s : out) {
            if (!s.found) continue;
            EXPECT_NEAR(LineDistance(s.centre, c.a1, c.b1), s.radius, kTol);
            EXPECT_NEAR(LineDistance(s.centre, c.a2, c.b2), s.radius, kTol);
            EXPECT_NEAR(PointDistance(s.centre, c.p), s.radius, kTol);
        }
    }
    CircleCandidates<2> out;
    Plane plane;
    CirclesTangentToTwoLinesThroughPoint({0, 0, 0}, {1, 0, 0}, {0, 4, 0}, {3, 4, 0}, {0, 1, 0}, out, plane);
    EXPECT_TRUE(HasCentre(out.data(), 2, {std::sqrt(3.0L), 2, 0}, 2));
    EXPECT_TRUE(HasCentre(out.data(), 2, {-std::sqrt(3.0L), 2, 0}, 2));
    CirclesTangentToTwoLinesThroughPoint({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 2, 0}, out, plane);
    EXPECT_TRUE(HasCentre(out.data(), 2, {1, 1, 0}, 1));
    EXPECT_TRUE(HasCentre(out.data(), 2, {5, 5, 0}, 5));
}

TEST_F(CircleSolutionsTest, TwoPointsAndALine) {
    struct Case {
        Vector3 p1, p2;
        int count;
    };
    const Vector3 a{-3, 0, 0}, b{3, 0, 0};
    // For (0,1) and (0,4) the centre lies at height 2.5, which is also the radius, and x² + 1.5² =
    // 2.5² gives x = ±2. The cases beyond B show that a and b only fix the line and do not bound
    // it: the chord through (9,1) and (5,3) meets it at x = 11.
    const Case cases[] = {
        {{0, 1, 0}, {0, 4, 0}, 2},   // centres (±2, 2.5)
        {{0, 1, 0}, {0, -1, 0}, 0},  // opposite sides
        {{-1, 2, 0}, {1, 2, 0}, 1},  // P1P2 parallel to the line
        {{1, 0, 0}, {1, 2, 0}, 1},   // P1 on the line
        {{1, 0, 0}, {2, 0, 0}, 0},   // both on the line
        {{9, 1, 0}, {5, 3, 0}, 2},   // crossing beyond B
        {{5, 1, 0}, {7, -1, 0}, 0},  // opposite sides, crossing the line beyond B
    };
    for (const Case& c : cases) {
        CircleCandidates<2> out;
        Plane plane;
        // Points collinear with the line have no plane.
        EXPECT_EQ(CirclesThroughTwoPointsTangentToLine(c.p1, c.p2, a, b, out, plane), c.p1.y != 0 || c.p2.y != 0);
        ASSERT_EQ(CountCandidates(out), c.count) << c.p1.x << " " << c.p2.x;
        for (const CircleCandidate& s : out) {
            if (!s.found) continue;
            EXPECT_NEAR(PointDistance(s.centre, c.p1), s.radius, kTol);
            EXPECT_NEAR(PointDistance(s.centre, c.p2), s.radius, kTol);
            EXPECT_NEAR(LineDistance(s.centre, a, b), s.radius, kTol);
            // The reported touching point must lie on the line itself, here y = 0.
            EXPECT_NEAR(s.touch.y, 0, kTol);
        }
    }
    CircleCandidates<2> out;
    Plane plane;
    CirclesThroughTwoPointsTangentToLine({0, 1, 0}, {0, 4, 0}, a, b, out, plane);
    EXPECT_TRUE(HasCentre(out.data(), 2, {2, 2.5L, 0}, 2.5L));
    EXPECT_TRUE(HasCentre(out.data(), 2, {-2, 2.5L, 0}, 2.5L));
}

TEST_F(CircleSolutionsTest, TwoPointsAndACircle) {
    struct Case {
        Vector3 p1, p2;
        int count;
    };
    const Vector3 m{0, 0, 0};
    // A circle through one point inside and one outside has to cross the given circle, so it
    // cannot touch it. With (1,0) on the circle, the contact is fixed there and the centre lies on
    // the x axis: (c-1)² = (c-3)² + 1 gives c = 2.25.
    const Case cases[] = {
        {{3, 0, 0}, {3, 2, 0}, 2},
        {{-1, 3, 0}, {1, 3, 0}, 2},        // equidistant from the centre
        {{1, 0, 0}, {0, 1, 0}, 0},         // both on the circle
        {{0.5L, 0, 0}, {3, 0, 0}, 0},      // one inside, one outside
        {{1, 0, 0}, {3, 1, 0}, 1},         // one on the circle
        {{0.5L, 0, 0}, {0, 0.25L, 0}, 2},  // both inside
    };
    for (const Case& c : cases) {
        CircleCandidates<2> out;
        CirclesThroughTwoPointsTangentToCircle(c.p1, c.p2, kFloor, m, 1, nullptr, out);
        ASSERT_EQ(CountCandidates(out), c.count) << c.p1.x << " " << c.p2.x;
        for (const CircleCandidate& s : out) {
            if (!s.found) continue;
            EXPECT_NEAR(PointDistance(s.centre, c.p1), s.radius, 1e-7);
            EXPECT_NEAR(PointDistance(s.centre, c.p2), s.radius, 1e-7);
            EXPECT_TRUE(Touches(s, m, 1));
            EXPECT_NEAR(PointDistance(s.touch, m), 1, 1e-7);
        }
    }
    CircleCandidates<2> out;
    CirclesThroughTwoPointsTangentToCircle({3, 0, 0}, {3, 2, 0}, kFloor, m, 1, nullptr, out);
    // This one touches from outside, its centre 2.337117 = 1.337117 + 1 from the origin. The next
    // encloses the unit circle, at distance 1.337117 = 2.337117 - 1.
    EXPECT_TRUE(HasCentre(out.data(), 2, {2.112372L, 1, 0}, 1.337117L));
    EXPECT_TRUE(HasCentre(out.data(), 2, {0.887628L, 1, 0}, 2.337117L));
}

// The circle touches the line: the circle touching both at the same point counts too.
TEST_F(CircleSolutionsTest, PointLineAndCircle) {
    const Vector3 a{-5, 0, 0}, b{5, 0, 0}, p{0, 3, 0}, m{4, 1, 0};
    CircleCandidates<4> out;
    CirclesThroughPointTangentToLineAndCircle(a, b, p, kFloor, m, 1, nullptr, out);
    // Outside contact gives x² - 24x + 30 = 0, so x = 12 ± √114, about 1.3229 and 22.6771. The
    // third circle shares the contact (4,0) of line and circle: 16 + (r-3)² = r² gives r = 25/6.
    // One of the four slots stays empty.
    ASSERT_EQ(CountCandidates(out), 3);
    EXPECT_TRUE(HasCentre(out.data(), 4, {1.322922L, 1.791687L, 0}, 1.791687L));
    EXPECT_TRUE(HasCentre(out.data(), 4, {4, 4.166667L, 0}, 4.166667L));
    EXPECT_TRUE(HasCentre(out.data(), 4, {22.677078L, 87.208313L, 0}, 87.208313L));
    for (const CircleCandidate& s : out) {
        if (!s.found) continue;
        EXPECT_NEAR(PointDistance(s.centre, p), s.radius, 1e-7);
        EXPECT_NEAR(LineDistance(s.centre, a, b), s.radius, 1e-7);
        EXPECT_TRUE(Touches(s, m, 1));
    }
}

TEST_F(CircleSolutionsTest, TwoLinesAndCircle) {
    struct Case {
        Vector3 a1, b1, a2, b2, m;
        Extended r;
        std::vector<Extended> radii;
    };
    const Extended s10 = 2 * std::sqrt(10.0L), s3 = 2 * std::sqrt(3.0L);
    // For the circle at (4,3), a centre (r,r) gives r² - 16r + 24 = 0 for outside contact and r² -
    // 12r + 24 = 0 for inside contact, hence 8 ± 2√10 and 6 ± 2√3. The radii stand in ascending
    // order, as Radii returns them.
    const Case cases[] = {
        {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {4, 3, 0}, 1, {8 - s10, 6 - s3, 6 + s3, 8 + s10}},
        // Parallels 4 apart and a unit circle between them touching neither: r 2, four centres.
        {{0, 0, 0}, {1, 0, 0}, {0, 4, 0}, {1, 4, 0}, {0, 2.5L, 0}, 1, {2, 2, 2, 2}},
        // A unit circle touching the first axis at (4,0): circles centred (4,±4) touch all three there.
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {4, 1, 0}, 1, {6 - 2 * std::sqrt(5.0L), 4, 4, 6 + 2 * std::sqrt(5.0L)}},
    };
    for (const Case& c : cases) {
        CircleCandidates<8> out;
        CirclesTangentToTwoLinesAndCircle(c.a1, c.b1, c.a2, c.b2, kFloor, c.m, c.r, nullptr, out);
        const std::vector<Extended> r = Radii(out.data(), 8);
        ASSERT_EQ(r.size(), c.radii.size());
        for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], c.radii[i], 1e-7);
        for (const CircleCandidate& s : out) {
            if (!s.found) continue;
            EXPECT_NEAR(LineDistance(s.centre, c.a1, c.b1), s.radius, 1e-7);
            EXPECT_NEAR(LineDistance(s.centre, c.a2, c.b2), s.radius, 1e-7);
            EXPECT_TRUE(Touches(s, c.m, c.r));
        }
    }
}

TEST_F(CircleSolutionsTest, TableRefusesDuplicatesHugeCirclesAndANinth) {
    CircleSolutionTable table;
    table.modelDiagonal = 10;
    // With a diagonal of 10, radius 50.1 is refused as too large while 49 is still accepted.
    EXPECT_FALSE(AddCircleSolution({0, 0, 0}, {}, 50.1L, table));
    EXPECT_TRUE(AddCircleSolution({0, 0, 0}, {}, 49, table));
    // Centre and radius each differ by only 1e-6 from the entry just added, so this counts as the
    // same circle.
    EXPECT_FALSE(AddCircleSolution({0, 0, 1e-6L}, {}, 49 + 1e-6L, table));
    // Seven more circles of equal radius, their centres 1 apart, fill the table to eight.
    for (int i = 1; i < 8; ++i) EXPECT_TRUE(AddCircleSolution({Extended(i), 0, 0}, {}, 1, table));
    // Small and distinct from the others, so only the full table can be the reason for refusing
    // it.
    EXPECT_FALSE(AddCircleSolution({9, 0, 0}, {}, 1, table));
    EXPECT_EQ(CountCircleSolutions(table), 8);
}

}  // namespace
}  // namespace kiv
