// Trimming and rounding two lines against the plane geometry of a corner.

#include "geometry/line_rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kiv {
namespace {

// s is the position of x on the line from a to b as a fraction, so a = 4, b = 0, x = 6 gives (6 -
// 4) / (0 - 4) = -0.5. Only a negative s keeps b; from 0 upward, past 1 as well, a is kept.
TEST(LineRounding, KeptEndIsTheClickedSideInsideAndTheFarEndOutside) {
    struct Case {
        Vector3 a, b, x;
        Extended s;
        Vector3 kept;
    } cases[] = {
        {{0, 0, 0}, {4, 0, 0}, {1, 0, 0}, 0.25L, {0, 0, 0}},  // crossing inside: the clicked end A
        {{4, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.75L, {4, 0, 0}},  // clicked near B, A is the nearer end
        {{0, 0, 0}, {4, 0, 0}, {6, 0, 0}, 1.5L, {0, 0, 0}},   // beyond B: extended from the far end A
        {{4, 0, 0}, {0, 0, 0}, {6, 0, 0}, -0.5L, {0, 0, 0}},  // beyond A: the far end B
    };
    for (const Case& c : cases) EXPECT_TRUE(PointsEqual(KeptEnd(c.a, c.b, c.x, c.s), c.kept));
}

TEST(LineRounding, CrossingOfSegmentsThatDoNotReachEachOther) {
    // The second line runs from y = 2 to y = 5 and reaches y = 0 at t = (0 - 2) / 3, before its
    // start. The first has length 1, so x = 3 is s = 3.
    const LineCrossing c = CrossingOfLines({0, 0, 0}, {1, 0, 0}, {3, 2, 0}, {3, 5, 0});
    ASSERT_TRUE(c.found);
    EXPECT_TRUE(PointsEqual(c.x, {3, 0, 0}));
    EXPECT_NEAR(c.s, 3, 1e-12);
    EXPECT_NEAR(c.t, -2.0L / 3, 1e-12);
    EXPECT_FALSE(CrossingOfLines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}).found);
    // Seen along z these two cross at the origin, but they stay 1 apart in z, so skew lines count
    // as not found, like the parallel pair before.
    EXPECT_FALSE(CrossingOfLines({0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 2, 1}).found);
}

void ExpectTangentArc(const RoundingArc& arc, const Vector3& x, const Vector3& e1, const Vector3& e2, Extended r) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(arc.fits);
    for (const Vector3& p : arc.points) EXPECT_NEAR(PointDistance(p, arc.centre), r, 1e-12);
    EXPECT_TRUE(PointsEqual(arc.points.front(), arc.t1));
    EXPECT_TRUE(PointsEqual(arc.points.back(), arc.t2));
    EXPECT_NEAR(VecDot(arc.t1 - arc.centre, e1 - x), 0, 1e-12);
    EXPECT_NEAR(VecDot(arc.t2 - arc.centre, e2 - x), 0, 1e-12);
    // The tangent points lie on the rays themselves.
    EXPECT_NEAR(VecLength(Cross(arc.t1 - x, e1 - x)), 0, 1e-12);
    // The zero cross product would also hold on the far side of x; the positive dot product rules
    // that out.
    EXPECT_GT(VecDot(arc.t1 - x, e1 - x), 0);
    EXPECT_NEAR(VecLength(Cross(arc.t2 - x, e2 - x)), 0, 1e-12);
    EXPECT_GT(VecDot(arc.t2 - x, e2 - x), 0);
}

TEST(LineRounding, PerpendicularLinesGetAQuarterArcOfTenSteps) {
    const Vector3 x{1, 1, 2}, e1{5, 1, 2}, e2{1, 1, 6};
    const RoundingCorner corner = CornerOfRounding(x, e1, e2);
    EXPECT_NEAR(corner.angle, 90, 1e-12);
    // At 90 degrees the tangent points lie r / tan(45) = r from x, so arms of length 4 allow a
    // radius up to 4.
    EXPECT_NEAR(corner.maxRadius, 4, 1e-12);
    const RoundingArc arc = ArcOfRounding(x, e1, e2, 1.5L);
    ExpectTangentArc(arc, x, e1, e2, 1.5L);
    EXPECT_EQ(arc.points.size(), 11u);
    EXPECT_NEAR(PointDistance(arc.t1, x), 1.5L, 1e-12);
    EXPECT_NEAR(PointDistance(arc.centre, x), 1.5L * sqrtl(2), 1e-12);
}

TEST(LineRounding, AWideCornerStillGetsFiveSteps) {
    // A corner of 150 degrees leaves the arc only 180 - 150 = 30 degrees to turn, yet it gets 5
    // steps, that is 6 points with both ends.
    const Vector3 x{0, 0, 0}, e1{10, 0, 0}, e2{10 * cosl(150 * DegToRad), 10 * sinl(150 * DegToRad), 0};
    const RoundingArc arc = ArcOfRounding(x, e1, e2, 2);
    ExpectTangentArc(arc, x, e1, e2, 2);
    EXPECT_EQ(arc.points.size(), 6u);
}

TEST(LineRounding, RadiusOutOfRangeOrArcTooLongChangesNothing) {
    const Vector3 x{0, 0, 0}, e1{4, 0, 0}, e2{0, 3, 0};
    // The shorter arm is 3, which is the limit at a right angle. 2.95 is below it and still
    // refused, while 2.85 fits.
    for (Extended r : {0.0L, 3.0L, 3.5L, 2.95L}) EXPECT_FALSE(ArcOfRounding(x, e1, e2, r).fits) << r;
    EXPECT_TRUE(ArcOfRounding(x, e1, e2, 2.85L).fits);
}

}  // namespace
}  // namespace kiv
