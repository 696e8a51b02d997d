// Circles touching two or three circles, or a line and two circles, against reference configurations;
// every stored circle is checked to touch each given element.

#include "kernel/apollonius_solvers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/headless_fixture.h"

namespace kiv {
namespace {

// The plane z = 0, which holds the centres of all the circles below.
const Plane kFloor{{0, 0, 1}, 0};

struct Circle {
    Vector3 m;
    Extended r;
};

// Two circles touch from outside when their centres are r1 + r2 apart, and from inside when they
// are |r1 − r2| apart. A circle of radius 1 centred 2 from the origin touches a unit circle there
// from outside (1 + 1) and one of radius 3 from inside (3 − 1).
bool Touches(const CircleSolutionSlot& s, const Circle& c, Extended tol = 1e-9) {
    const Extended d = PointDistance(s.centre, c.m);
    return std::abs(d - (s.radius + c.r)) < tol || std::abs(d - std::abs(s.radius - c.r)) < tol;
}
bool HasCircle(const CircleSolutionTable& t, const Vector3& centre, Extended radius) {
    for (const CircleSolutionSlot& s : t.slots)
        if (s.used && PointDistance(s.centre, centre) < 1e-5 && std::abs(s.radius - radius) < 1e-5) return true;
    return false;
}
// Sorted ascending, so that a comparison does not depend on which slots the solver filled.
std::vector<Extended> Radii(const CircleSolutionTable& t) {
    std::vector<Extended> r;
    for (const CircleSolutionSlot& s : t.slots)
        if (s.used) r.push_back(s.radius);
    std::sort(r.begin(), r.end());
    return r;
}

using ApolloniusTest = test::HeadlessModelTest;

TEST_F(ApolloniusTest, ThreeCircles) {
    struct Case {
        Circle c[3];
        // The length is the expected number of circles. A radius of 0 means that the circle is
        // counted but its size is not compared.
        std::vector<Extended> radii;
    };
    // The circumradius of an equilateral triangle with side 4, about 2.309. Around unit circles at
    // its corners, the concentric solutions have radii 1.309 and 3.309.
    const Extended big = 4 / std::sqrt(3.0L);
    // A solution can touch each given circle from inside or from outside, which makes 2·2·2 = 8
    // the full number. For the three mutually touching unit circles the curvatures are 2√3 ± 3,
    // giving radii of about 0.155 and 2.155.
    const Case cases[] = {
        {{{{0, 0, 0}, 1}, {{2, 5, 0}, 1.5L}, {{6, 0, 0}, 2}},
         {1.916124L, 2.665679L, 3.090912L, 3.579277L, 3.965641L, 4.654906L, 5.034545L, 5.324770L}},
        {{{{0, 0, 0}, 1}, {{4, 0, 0}, 1}, {{2, 2 * std::sqrt(3.0L), 0}, 1}},
         {big - 1, 2.098076L, 2.098076L, 2.098076L, 3.098076L, 3.098076L, 3.098076L, big + 1}},
        // Two equal radii, and the same far from the origin: still eight.
        {{{{0, 0, 0}, 1}, {{5, 0, 0}, 1}, {{2, 4, 0}, 2}}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {{{{1000, 2000, 0}, 1}, {{1005, 2000, 0}, 1}, {{1002, 2004, 0}, 2}}, {0, 0, 0, 0, 0, 0, 0, 0}},
        // Collinear centres, equal radii: the two common tangents are lines, six circles remain.
        {{{{0, 0, 0}, 1}, {{4, 0, 0}, 1}, {{9, 0, 0}, 1}}, {0, 0, 0, 0, 0, 0}},
        // One circle inside another: none touches all three.
        {{{{0, 0, 0}, 0.5L}, {{10, 0, 0}, 1}, {{0, 0.2L, 0}, 3}}, {}},
        // Mutually touching unit circles: the inner and outer Soddy circles.
        {{{{0, 0, 0}, 1}, {{2, 0, 0}, 1}, {{1, std::sqrt(3.0L), 0}, 1}},
         {1 / (3 + 2 * std::sqrt(3.0L)), 1 / (2 * std::sqrt(3.0L) - 3)}},
    };
    for (const Case& c : cases) {
        // Sorting swaps centres and radii in place, so it works on copies. From here on, touch
        // points belong to the sorted circles, not to the order in the case.
        Circle s[3] = {c.c[0], c.c[1], c.c[2]};
        SortCirclesByRadius(s[0].m, s[0].r, s[1].m, s[1].r, s[2].m, s[2].r);
        CircleSolutionTable table;
        FurtherTouchPoints further;
        CirclesTangentToThreeCircles(s[0].m, s[0].r, s[1].m, s[1].r, s[2].m, s[2].r, kFloor, table, further);
        const std::vector<Extended> r = Radii(table);
        // Has to stop the test on a mismatch, because the loop below indexes c.radii by the
        // position in r.
        ASSERT_EQ(r.size(), c.radii.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (c.radii[i] > 0) {
                EXPECT_NEAR(r[i], c.radii[i], 1e-6);
            }
        }
        // The third touch points are packed: the k-th used slot belongs to entry k, so k moves on
        // only for used slots.
        int k = 0;
        for (const CircleSolutionSlot& slot : table.slots) {
            if (!slot.used) continue;
            for (const Circle& given : s) EXPECT_TRUE(Touches(slot, given)) << slot.radius;
            EXPECT_NEAR(PointDistance(slot.touch, s[0].m), s[0].r, 1e-9);
            EXPECT_NEAR(PointDistance(slot.touch2, s[1].m), s[1].r, 1e-9);
            ASSERT_TRUE(further.used[k]);
            EXPECT_NEAR(PointDistance(further.points[k++], s[2].m), s[2].r, 1e-9);
        }
    }
}

// Reads slots 0 and 1 directly, without sorting, so the order is part of the check: first the
// enclosing circle with radius 4/√3 + 1, then the inner one with 4/√3 − 1.
TEST_F(ApolloniusTest, EqualCirclesGiveTheConcentricSolutionsFirst) {
    const Vector3 m[3] = {{0, 0, 0}, {4, 0, 0}, {2, 2 * std::sqrt(3.0L), 0}};
    CircleSolutionTable table;
    FurtherTouchPoints further;
    CirclesTangentToThreeCircles(m[0], 1, m[1], 1, m[2], 1, kFloor, table, further);
    const Vector3 centre{2, 2 / std::sqrt(3.0L), 0};
    EXPECT_NEAR(PointDistance(table.slots[0].centre, centre), 0, 1e-9);
    EXPECT_NEAR(PointDistance(table.slots[1].centre, centre), 0, 1e-9);
    EXPECT_NEAR(table.slots[0].radius, 4 / std::sqrt(3.0L) + 1, 1e-9);
    EXPECT_NEAR(table.slots[1].radius, 4 / std::sqrt(3.0L) - 1, 1e-9);
}

TEST_F(ApolloniusTest, PointAndTwoCircles) {
    struct Case {
        Vector3 p;
        Circle c1, c2;
        // With −1 the number is left open, but any circle that is stored must still pass the touch
        // checks.
        int count;
        Extended tol = 1e-9L;
    };
    // In the last case the one circle has its centre at (0, −5.25) and radius 6.25: it encloses
    // the first circle, 6.25 − 1 = 5.25 from its centre, and touches the second from outside at
    // distance 7.25.
    const Case cases[] = {
        {{0, 2, 0}, {{0, 0, 0}, 1}, {{0, 0, 0}, 3}, 4},                // between concentric circles: radii 1 and 2
        {{0, 3 + 5e-6L, 0}, {{0, 0, 0}, 1}, {{0, 0, 0}, 3}, -1, 1e-4L},  // just outside the annulus: no fault
        {{0, 5, 0}, {{0, 0, 0}, 1}, {{0, 0, 0}, 3}, 0},
        {{0, 0, 0}, {{-4, 0, 0}, 1}, {{5, 0, 0}, 2}, 4},               // on the line of centres: mirrored pairs
        {{0, 3, 0}, {{-4, 0, 0}, 1}, {{5, 0, 0}, 2}, 4},               // outside both circles
        {{1, 0, 0}, {{0, 0, 0}, 1}, {{3, 0, 0}, 2}, -1},               // P where the circles touch: none
        {{0, 4, 0}, {{0, 0, 0}, 1}, {{3, 0, 0}, 2}, 3},                // touching circles: one touches at their point
        {{0, 1, 0}, {{0, 0, 0}, 1}, {{5, 0, 0}, 1}, 1},                // P on a circle: the other is the line y = 1
    };
    for (const Case& c : cases) {
        CircleSolutionTable table;
        CirclesThroughPointTangentToTwoCircles(c.p, c.c1.m, c.c1.r, c.c2.m, c.c2.r, kFloor, nullptr, nullptr, table);
        if (c.count >= 0) {
            EXPECT_EQ(CountCircleSolutions(table), c.count) << c.p.x << " " << c.p.y;
        }
        for (const CircleSolutionSlot& s : table.slots) {
            if (!s.used) continue;
            EXPECT_TRUE(std::isfinite(double(s.radius)));
            EXPECT_NEAR(PointDistance(s.centre, c.p), s.radius, c.tol);
            EXPECT_TRUE(Touches(s, c.c1, c.tol));
            EXPECT_TRUE(Touches(s, c.c2, c.tol));
            // In these cases P and both centres lie on the x axis, so mirroring in that axis
            // changes nothing given, and the mirror image of a solution must be in the table too.
            if (c.p.y == 0) {
                EXPECT_TRUE(HasCircle(table, {s.centre.x, -s.centre.y, 0}, s.radius));
            }
        }
    }
    CircleSolutionTable table;
    CirclesThroughPointTangentToTwoCircles({0, 2, 0}, {0, 0, 0}, 1, {0, 0, 0}, 3, kFloor, nullptr, nullptr, table);
    // Compared without a tolerance, so the radii must come out as exactly 1 and 2.
    EXPECT_EQ(Radii(table), (std::vector<Extended>{1, 1, 2, 2}));
    // The table still holds four circles from the call before, so a count of 0 also shows that the
    // solver clears old solutions. Any circle through (1, 0, 0) centred on the x axis would touch
    // both circles there, so no finite set of answers exists.
    CirclesThroughPointTangentToTwoCircles({1, 0, 0}, {0, 0, 0}, 1, {3, 0, 0}, 2, kFloor, nullptr, nullptr, table);
    EXPECT_EQ(CountCircleSolutions(table), 0);
}

TEST_F(ApolloniusTest, LineAndTwoCircles) {
    struct Case {
        Circle c1, c2;
        int count;
    };
    const Vector3 a{-10, 0, 0}, b{10, 0, 0};
    // In the second case, centres of circles touching the first from outside and enclosing the
    // second lie on parabolas with foci (0, 5) and (0, 7) and directrices y = −1 and y = 1. Both
    // have focal distance 6, so they are shifted copies that never meet. In the third, a circle
    // touching the line stays on one side of it and cannot reach both.
    const Case cases[] = {
        {{{0, 3, 0}, 1}, {{5, 4, 0}, 1.5L}, 8},   // apart, above the line
        {{{0, 5, 0}, 1}, {{0, 7, 0}, 1}, -1},     // on one perpendicular, equal parabolas for one pair
        {{{0, 2, 0}, 1}, {{6, -3, 0}, 1}, 0},     // either side of the line
    };
    for (const Case& c : cases) {
        CircleSolutionTable table;
        CirclesTangentToLineAndTwoCircles(a, b, c.c1.m, c.c1.r, c.c2.m, c.c2.r, kFloor, nullptr, nullptr, table);
        if (c.count >= 0) {
            EXPECT_EQ(CountCircleSolutions(table), c.count);
        }
        for (const CircleSolutionSlot& s : table.slots) {
            if (!s.used) continue;
            EXPECT_TRUE(std::isfinite(double(s.radius)));
            // The line is the x axis, so a circle touching it has a radius equal to its centre's
            // distance from y = 0.
            EXPECT_NEAR(std::abs(s.centre.y), s.radius, 1e-9);
            EXPECT_TRUE(Touches(s, c.c1, 1e-7));
            EXPECT_TRUE(Touches(s, c.c2, 1e-7));
            EXPECT_NEAR(PointDistance(s.touch, c.c1.m), c.c1.r, 1e-7);
            EXPECT_NEAR(PointDistance(s.touch2, c.c2.m), c.c2.r, 1e-7);
        }
    }
}

TEST_F(ApolloniusTest, SmallHelpers) {
    Vector3 m1{0, 0, 0}, m2{1, 0, 0}, m3{2, 0, 0};
    Extended r1 = 3, r2 = 1, r3 = 2;
    SortCirclesByRadius(m1, r1, m2, r2, m3, r3);
    EXPECT_EQ(r1, 1);
    EXPECT_EQ(r2, 2);
    EXPECT_EQ(r3, 3);
    // The centres travel with their radii: the one at x = 1 had radius 1 and comes first, the one
    // at x = 0 had radius 3 and comes last.
    EXPECT_EQ(m1.x, 1);
    EXPECT_EQ(m3.x, 0);
    // A circle of radius 12 about (10, 0, 0) encloses one of radius 2 about the origin and meets
    // it at x = 10 − 12 = −2, on the side away from the larger circle's centre.
    const Vector3 t = PointOnCircleTowards({0, 0, 0}, {10, 0, 0}, 12, 2);
    EXPECT_NEAR(t.x, -2, 1e-12);
    std::array<uint8_t, 8> flags{1, 1, 0, 0, 0, 0, 0, 0};
    std::array<Vector3, 8> points{};
    // Flags 0 and 1 are taken, so the point goes to index 2 and its flag is set with it.
    StoreInFirstFreeSlot({5, 0, 0}, flags, points);
    EXPECT_EQ(flags[2], 1);
    EXPECT_EQ(points[2].x, 5);
    CircleSolutionTable table;
    // Very large circles are turned away by a limit tied to the model's size; for a diagonal of 10
    // it lies between 49 and 50.1.
    table.modelDiagonal = 10;
    EXPECT_FALSE(AddApolloniusSolution({}, {}, {}, 50.1L, table));
    EXPECT_TRUE(AddApolloniusSolution({}, {}, {}, 49, table));
}

}  // namespace
}  // namespace kiv
