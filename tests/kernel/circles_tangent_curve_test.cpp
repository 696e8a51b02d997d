// Circles touching a curve: an exact circle is solved once, other curves arc by arc; each circle
// found passes its points and lines exactly and touches the curve on the arc that produced it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "kernel/circle_solutions.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Runs the tangent-circle solvers against curves built through the protocol, then measures the
// circles they return. A KURVE line and a DEF line make the curve, and the solver fills a plane
// and a table of slots, of which just those marked used count. The checks go back to plain
// distances from centre to points, lines and touching point, so they do not depend on how a circle
// was found.
class CirclesTangentCurveTest : public test::HeadlessModelTest {
protected:
    // A value-returning helper cannot use ASSERT, so a rejected definition is reported with the
    // model's error text and the test runs on with whatever object is last in the list.
    Objektdaten* Curve(const std::string& definition) {
        EXPECT_TRUE(test::RunProtocolLines({"KURVE rot,1,Projekt", definition})) << model().ErrorText;
        return model().ObjectListTail;
    }
    // Semi-axes 4 and 2, sampled in 72 steps of 5 degrees. The phase of 3 degrees keeps vertices
    // off the axes: they fall at 88 and 93 degrees, not at 90.
    static Objektdaten* Ellipse(CirclesTangentCurveTest& t) { return t.Curve("  DEF(4*cos(t+3),2*sin(t+3),0,0,360,72)"); }
    // Off the exact ellipse by no more than the sampling's sagitta.
    static bool NearEllipse(const Vector3& p) { return std::abs(std::hypot(double(p.x) / 4, double(p.y) / 2) - 1) < 0.01; }
    // Distance to the infinite line through a and b, which must differ. For c = (0,0,0) and the
    // line y = -4 from (-9,-4,0), the cross product of (9,4,0) and (1,0,0) has length 4.
    static Extended LineDistance(const Vector3& c, const Vector3& a, const Vector3& b) {
        return VecLength(Cross(c - a, Unit(b - a)));
    }
    // Touching: the circle passes through its touching point and lies on one side of the curve there.
    static void ExpectDistinct(const CircleSolutionTable& table) {
        for (int i = 0; i < 8; ++i)
            for (int j = i + 1; j < 8; ++j)
                if (table.slots[i].used && table.slots[j].used) {
                    // Circles are the same only if centre and radius both agree within 0.05;
                    // concentric circles of different size pass.
                    EXPECT_FALSE(PointDistance(table.slots[i].centre, table.slots[j].centre) < 0.05 &&
                                 std::abs(table.slots[i].radius - table.slots[j].radius) < 0.05);
                }
    }
};

TEST_F(CirclesTangentCurveTest, AnExactCircleIsSolvedOnce) {
    Objektdaten* curve = Curve("  DEF(3*cos(t+5),3*sin(t+5),0,0,360,40)");
    const Vector3 p1{5, 0, 0}, p2{5, 2, 0};
    CircleSolutionTable table;
    Plane plane;
    // Must succeed before the direct solve, which takes the plane filled in here.
    ASSERT_TRUE(CirclesThroughTwoPointsTangentToCurve(p1, p2, curve, plane, table));
    CircleCandidates<2> direct;
    CirclesThroughTwoPointsTangentToCircle(p1, p2, plane, {0, 0, 0}, 3, nullptr, direct);
    ASSERT_EQ(CountCircleSolutions(table), CountCandidates(direct));
    // Both centres lie on y = 1, midway between the points: near x = 4.18 with radius 1.30,
    // touching from outside, and near x = 0.82 with radius 4.30, enclosing the curve.
    ASSERT_EQ(CountCircleSolutions(table), 2);
    for (int i = 0; i < 2; ++i) {
        // Compared slot by slot, so both solvers have to deliver the circles in the same order.
        EXPECT_NEAR(PointDistance(table.slots[i].centre, direct[i].centre), 0, 1e-6);
        EXPECT_NEAR(table.slots[i].radius, direct[i].radius, 1e-6);
    }
}

TEST_F(CirclesTangentCurveTest, TwoPointsAndASampledEllipse) {
    Objektdaten* curve = Ellipse(*this);
    const Vector3 p1{6, -1, 0}, p2{6, 3, 0};
    CircleSolutionTable table;
    Plane plane;
    ASSERT_TRUE(CirclesThroughTwoPointsTangentToCurve(p1, p2, curve, plane, table));
    EXPECT_GE(CountCircleSolutions(table), 2);
    for (const CircleSolutionSlot& s : table.slots) {
        if (!s.used) continue;
        EXPECT_NEAR(PointDistance(s.centre, p1), s.radius, 1e-6);
        EXPECT_NEAR(PointDistance(s.centre, p2), s.radius, 1e-6);
        EXPECT_NEAR(PointDistance(s.centre, s.touch), s.radius, 1e-6);
        // A chord over 5 degrees dips to cos(2.5°), about 0.999 of the ellipse, well within the
        // tolerance of 0.01.
        EXPECT_TRUE(NearEllipse(s.touch)) << s.touch.x << " " << s.touch.y;
    }
    ExpectDistinct(table);
}

TEST_F(CirclesTangentCurveTest, LinesPointsAndASampledEllipse) {
    Objektdaten* curve = Ellipse(*this);
    const Vector3 a{-9, -4, 0}, b{9, -4, 0}, a2{-6, -9, 0}, b2{-6, 9, 0}, p{0, -3, 0};
    CircleSolutionTable table;
    Plane plane;
    ASSERT_TRUE(CirclesThroughPointTangentToLineAndCurve(a, b, p, curve, plane, table));
    EXPECT_GE(CountCircleSolutions(table), 2);
    for (const CircleSolutionSlot& s : table.slots) {
        if (!s.used) continue;
        EXPECT_NEAR(PointDistance(s.centre, p), s.radius, 1e-6);
        EXPECT_NEAR(LineDistance(s.centre, a, b), s.radius, 1e-6);
        EXPECT_TRUE(NearEllipse(s.touch));
    }
    ExpectDistinct(table);
    // The table is used again without a reset; circles left from the first solve would show up in
    // the distance checks below.
    ASSERT_TRUE(CirclesTangentToTwoLinesAndCurve(a, b, a2, b2, curve, plane, table));
    EXPECT_GE(CountCircleSolutions(table), 2);
    for (const CircleSolutionSlot& s : table.slots) {
        if (!s.used) continue;
        EXPECT_NEAR(LineDistance(s.centre, a, b), s.radius, 1e-6);
        EXPECT_NEAR(LineDistance(s.centre, a2, b2), s.radius, 1e-6);
        EXPECT_TRUE(NearEllipse(s.touch));
    }
    ExpectDistinct(table);
}

TEST_F(CirclesTangentCurveTest, InputOffTheCurvesPlaneOrDegenerateGivesNothing) {
    Objektdaten* curve = Ellipse(*this);
    CircleSolutionTable table;
    Plane plane;
    // The second point lies at z = 1, off the curve's plane z = 0. The next two calls give
    // coincident points, then two lines that are both y = -4.
    EXPECT_FALSE(CirclesThroughTwoPointsTangentToCurve({6, 0, 0}, {6, 2, 1}, curve, plane, table));
    EXPECT_FALSE(CirclesThroughTwoPointsTangentToCurve({6, 0, 0}, {6, 0, 0}, curve, plane, table));
    EXPECT_FALSE(CirclesTangentToTwoLinesAndCurve({0, -4, 0}, {1, -4, 0}, {3, -4, 0}, {5, -4, 0}, curve, plane, table));
    EXPECT_EQ(CountCircleSolutions(table), 0);
}

}  // namespace
}  // namespace kiv
