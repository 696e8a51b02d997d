// Prisms, pyramids and frustums stood on a segment: the exact lines for a few
// segments, and the solids those lines build measured against plain geometry.

#include "dialogs/prism_between_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/object_information.h"
#include "core/model_state.h"
#include "support/modelling_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

using PrismBetweenPoints = HeadlessModelTest;

// The radius r1 belongs to end a and r2 to end b; either may be 0, which makes that end an apex.
struct LinesCase {
    Vector3 a, b;
    Extended r1, r2;
    PrismLines expected;
};

TEST(PrismBetweenPointsLines, LinesOfKnownSegments) {
    // The texts must match to the last space and decimal. For the segment to (5,0,0), the axis
    // runs from (0,0,0) to (0,5,0), the cross product of z and AB, and 90 degrees about it carries
    // z onto x. With r1 = 0 the base moves to B = (0,4,0) and the height turns to -4, so that the
    // apex comes back to A. The frustum's 0.50 is r2 / r1 = 1 / 2.
    const std::vector<LinesCase> cases{
        {{0, 0, 0}, {0, 0, 5}, 1, 1, {"PR6G2", "  S( 1.0, 1.0, 5.0)", "", "  T( 0.0, 0.0, 0.0)", ""}},
        {{0, 0, 5}, {0, 0, 0}, 1, 1, {"PR6G2", "  S( 1.0, 1.0, -5.0)", "", "  T( 0.0, 0.0, 5.0)", ""}},
        {{0, 0, 0},
         {5, 0, 0},
         1,
         1,
         {"PR6G2", "  S( 1.0, 1.0, 5.0)", "", "  T( 0.0, 0.0, 0.0)", "  DG( 90.0, 0.0, 0.0, 0.0, 0.0, 5.0, 0.0)"}},
        {{1, 2, 3}, {1, 2, 7}, 2, 0, {"PY6G1", "  S( 2.0, 2.0, 4.0)", "", "  T( 1.0, 2.0, 3.0)", ""}},
        {{0, 0, 0},
         {0, 4, 0},
         0,
         2,
         {"PY6G1", "  S( 2.0, 2.0, -4.0)", "", "  T( 0.0, 4.0, 0.0)", "  DG( 90.0, 0.0, 4.0, 0.0, -4.0, 4.0, 0.0)"}},
        {{0, 0, 0},
         {0, 0, 3},
         2,
         1,
         {"PR6G2", "  S( 2.0, 2.0, 3.0)", "  SZ( 0.50, 0.50, 3.0)", "  T( 0.0, 0.0, 0.0)", ""}},
    };
    for (const LinesCase& c : cases) {
        const PrismLines lines = PrismBetweenPointsLines(6, c.a, c.b, c.r1, c.r2);
        EXPECT_EQ(lines.keyword, c.expected.keyword);
        EXPECT_EQ(lines.scaling, c.expected.scaling);
        EXPECT_EQ(lines.frustum, c.expected.frustum);
        EXPECT_EQ(lines.translation, c.expected.translation);
        EXPECT_EQ(lines.rotation, c.expected.rotation);
    }
}

// The area of the regular n-gon of circumradius r.
Extended RegularArea(int n, Extended r) { return n * r * r * std::sin(2 * Pi / n) / 2; }

// Holds because both ends are similar polygons. Equal radii reduce it to h times the area, a zero
// radius to a third of that. For n = 6, h = 3 and radii 2 and 1 the areas are 10.392 and 2.598,
// their root term 5.196, and the sum 18.187.
Extended FrustumVolume(int n, Extended h, Extended r1, Extended r2) {
    const Extended a1 = RegularArea(n, r1), a2 = RegularArea(n, r2);
    return h / 3 * (a1 + a2 + std::sqrt(a1 * a2));
}

struct SolidCase {
    int n;
    Vector3 a, b;
    Extended r1, r2;
};

// Every corner lies on the circle of radius r1 about A or of radius r2 about B
// in the plane across AB (an apex is the circle of radius 0).
void ExpectCornersOnEndCircles(const Objektdaten& solid, const SolidCase& c) {
    const Vector3 axis = c.b - c.a;
    const Extended h = VecLength(axis);
    // A and B must differ, since a zero length would divide by zero here.
    const Vector3 u = (1 / h) * axis;
    int atA = 0, atB = 0;
    for (const Vector3& p : PointsOf(solid)) {
        // The corner is split into its signed distance from A along the axis and its distance from
        // the axis, so the test works for a segment in any direction.
        const Extended along = VecDot(p - c.a, u);
        const Extended off = VecLength(p - c.a - along * u);
        if (fabsl(along) < 1e-7 && fabsl(off - c.r1) < 1e-7)
            ++atA;
        else if (fabsl(along - h) < 1e-7 && fabsl(off - c.r2) < 1e-7)
            ++atB;
        else
            ADD_FAILURE() << "corner off both end circles: " << p.x << " " << p.y << " " << p.z;
    }
    // An apex counts as one corner however many sides the solid has; a full end needs all n.
    // Together with the failure above, this also rules out extra or missing corners.
    EXPECT_EQ(atA, c.r1 < Epsilon ? 1 : c.n);
    EXPECT_EQ(atB, c.r2 < Epsilon ? 1 : c.n);
}

TEST_F(PrismBetweenPoints, BuiltSolidsSpanTheSegment) {
    // The slanted rows have AB = (-2,2,-3), parallel to no axis, and put the apex at either end.
    // The fifth row runs down z with unequal radii.
    const std::vector<SolidCase> cases{
        {6, {0, 0, 0}, {0, 0, 3}, 2, 1},        // frustum
        {6, {0, 0, 0}, {5, 0, 0}, 1, 1},        // prism turned onto x
        {5, {1, 2, 3}, {-1, 4, 0}, 1.5, 0},     // pyramid, apex at B
        {4, {1, 2, 3}, {-1, 4, 0}, 0, 1.5},     // pyramid, apex at A
        {7, {2, -1, 4}, {2, -1, -2}, 1, 0.25},  // frustum pointing down z
    };
    for (const SolidCase& c : cases) {
        const PrismLines lines = PrismBetweenPointsLines(c.n, c.a, c.b, c.r1, c.r2);
        // The keyword line opens the object, and the remaining lines must follow it in the order
        // Lines() gives them.
        std::vector<std::string> protocol{lines.keyword + " rot,1,Projekt"};
        for (const std::string& line : lines.Lines()) protocol.push_back(line);
        SCOPED_TRACE(lines.keyword + lines.scaling + lines.rotation);
        ASSERT_TRUE(RunProtocolLines(protocol));
        Objektdaten* solid = model().ObjectListTail;
        ASSERT_NE(solid, nullptr);
        EXPECT_EQ(JoinedFailures(SolidCheckFailures(*solid)), "");
        // The expected volume uses the length of AB and is therefore positive even for the solid
        // pointing down. The five-sided pyramid gives 5.3497 * 4.1231 / 3, about 7.352.
        EXPECT_NEAR(SolidVolume(solid), FrustumVolume(c.n, VecLength(c.b - c.a), c.r1, c.r2), 1e-7);
        ExpectCornersOnEndCircles(*solid, c);
    }
}

// Checks the reference formula itself against plain numbers, since the solids are measured by it.
// The hexagon area 2.598076 is rounded to six decimals and then multiplied by 5, hence the wider
// tolerance in the second check.
TEST(PrismBetweenPointsLines, KnownVolumes) {
    EXPECT_NEAR(FrustumVolume(6, 3, 2, 1), 18.1865335, 1e-7);
    EXPECT_NEAR(FrustumVolume(6, 5, 1, 1), 2.598076 * 5, 1e-5);
}

TEST_F(PrismBetweenPoints, FormulaCurveEnds) {
    Vector3 first, last;
    // The parameter is in degrees: at 0 the curve is at (2,0,0), at 270 the cosine is 0, the sine
    // -1 and 270 / 90 = 3.
    ASSERT_TRUE(FormulaCurveEndPoints("2*cos(t)", "2*sin(t)", "t/90", 10, 0, 270, first, last));
    EXPECT_TRUE(PointsEqual(first, {2, 0, 0}));
    EXPECT_TRUE(PointsEqual(last, {0, -2, 3}));
    // The radicand -1 - t² is negative for every real t, so no end point can be evaluated and the
    // call must report failure.
    EXPECT_FALSE(FormulaCurveEndPoints("sqrt(-1-t*t)", "0", "0", 4, 0, 1, first, last));
}

}  // namespace
}  // namespace kiv::test
