// Curves met by lines, planes and other curves, checked against the exact
// conics the polygons sample.

#include "kernel/curve_intersections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Intersects sampled curves with lines and with each other and compares the points with the exact
// conics. Curves come from protocol lines, and the pick given to each call decides which of
// several intersections is returned. Expected points are calculated from the conic equations, with
// tolerances finer than the polygons' own deviation, so an intersection with the chords alone
// would generally not pass.
class CurveIntersectionsTest : public test::HeadlessModelTest {
protected:
    // Returns the whole object list in creation order, including objects that earlier calls in the
    // same test left there.
    std::vector<Objektdaten*> Objects(const std::vector<std::string>& lines) {
        EXPECT_TRUE(test::RunProtocolLines(lines)) << model().ErrorText;
        std::vector<Objektdaten*> objects;
        for (Objektdaten* o = model().ObjectListHead; o; o = o->next) objects.push_back(o);
        return objects;
    }
    static std::string Ellipse(Extended a, Extended b, int samples) {
        return "  DEF(" + std::to_string(static_cast<double>(a)) + "*cos(t+3)," +
               std::to_string(static_cast<double>(b)) + "*sin(t+3),0,0,360," + std::to_string(samples) + ")";
    }
};

// Ellipses with semi-axes 4k and 2k met by the line y = h·k, picked on the right.
TEST_F(CurveIntersectionsTest, LinesMeetASampledEllipseOnTheExactEllipse) {
    struct Case {
        Extended scale, height;
        int count;
    };
    // Height 3 lies above the semi-axis 2 and misses. Height 1 meets the ellipse at x = ±4·√(1 -
    // 1/4), about ±3.46, times the scale.
    const Case cases[] = {{1, 1, 2}, {1, 3, 0}, {100, 1, 2}, {0.01L, -1.5L, 2}, {1, 0, 2}};
    for (const Case& c : cases) {
        // The model is not cleared between cases, so the newest curve is the last one.
        Objektdaten* curve = Objects({"KURVE rot,1,Projekt", Ellipse(4 * c.scale, 2 * c.scale, 36)}).back();
        const Vector3 a{-10 * c.scale, c.height * c.scale, 0}, b{10 * c.scale, c.height * c.scale, 0};
        const ConicLineSolutions s = ConicLineIntersection(b, a, curve);
        ASSERT_EQ(s.count, c.count) << c.scale << " " << c.height;
        // The lower bound of 0 keeps the root defined for the line that misses, where 1 - 9/4 is
        // negative.
        const Extended x = 4 * c.scale * std::sqrt(std::max(0.0L, 1 - c.height * c.height / 4));
        const IntersectionResult r = IntersectCurveWithLineOrPlane(curve, 0, {}, a, b, {4 * c.scale, 0, 0});
        ASSERT_EQ(r.ok, c.count > 0 ? 1 : 0);
        if (!r.ok) continue;
        // Dividing by the scale makes the tolerance relative, equally strict at 0.01 and at 100.
        EXPECT_NEAR(r.point.x / c.scale, x / c.scale, 1e-6) << c.scale << " " << c.height;
        EXPECT_NEAR(r.point.y / c.scale, c.height, 1e-6);
        // The point is either an existing vertex or a new one, never both; a new one must name the
        // edge it falls on.
        EXPECT_EQ(r.newVertex, r.vertex == nullptr);
        if (r.newVertex) {
            EXPECT_NE(r.edge, nullptr);
        }
    }
}

TEST_F(CurveIntersectionsTest, ALineThroughTwoVerticesOfAPolygonGivesTheVertexNearerThePick) {
    // Six steps from -3 to 3 put vertices at whole t, and t³/4 - t is zero at -2, 0 and 2. The
    // pick at (1.9, 0.1) is nearest to x = 2.
    Objektdaten* curve =
        Objects({"KURVE rot,1,Projekt", "  DEF(t,t*t*t/4-t,0,-3,3,6)"}).front();  // no conic
    // The x axis passes through the vertices at x = -2, 0 and 2.
    const IntersectionResult r = IntersectCurveWithLineOrPlane(curve, 0, {}, {-5, 0, 0}, {5, 0, 0}, {1.9L, 0.1L, 0});
    ASSERT_EQ(r.ok, 1);
    ASSERT_NE(r.vertex, nullptr);
    EXPECT_EQ(r.newVertex, 0);
    EXPECT_NEAR(r.point.x, 2, 1e-9);
    EXPECT_NEAR(r.vertex->position.x, 2, 1e-9);
}

// An ellipse with semi-axes 4 and 2 and a circle of radius 3 meet in four points
// (±√(20/3), ±√(7/3)); each pick gives the one in its quadrant.
TEST_F(CurveIntersectionsTest, AnEllipseAndACircleMeetInFourPoints) {
    const auto objects = Objects({"KURVE rot,1,Projekt", Ellipse(4, 2, 36), "KURVE blau,1,Projekt",
                                  "  DEF(3*cos(t+5),3*sin(t+5),0,0,360,40)"});
    ASSERT_EQ(objects.size(), 2u);
    // Putting y² = 9 - x² into x²/16 + y²/4 = 1 gives x² = 20/3 and y² = 7/3.
    const Extended x0 = std::sqrt(20.0L / 3), y0 = std::sqrt(7.0L / 3);
    for (const Extended sx : {1.0L, -1.0L}) {
        for (const Extended sy : {1.0L, -1.0L}) {
            Objektdaten* c1 = objects[0];
            Objektdaten* c2 = objects[1];
            const Vector3 pick{sx * x0, sy * y0, 0};
            const CurvesIntersection r = IntersectCurves(c1, c2, pick, pick);
            ASSERT_EQ(r.ok, 1) << sx << " " << sy;
            EXPECT_EQ(r.newPoint, 1);
            // The circle's chords sag by up to 3·(1 - cos 4.5°), about 0.009, far more than this
            // tolerance.
            EXPECT_NEAR(r.point.x, sx * x0, 1e-4) << sx << " " << sy;
            EXPECT_NEAR(r.point.y, sy * y0, 1e-4) << sx << " " << sy;
            EXPECT_NE(r.edge1, nullptr);
            EXPECT_NE(r.edge2, nullptr);
        }
    }
}

TEST_F(CurveIntersectionsTest, CurvesInDifferentPlanesDoNotMeet) {
    const auto objects = Objects({"KURVE rot,1,Projekt", Ellipse(4, 2, 36), "KURVE blau,1,Projekt",
                                  "  DEF(3*cos(t),0,3*sin(t),0,360,40)"});
    Objektdaten* c1 = objects[0];
    Objektdaten* c2 = objects[1];
    // The circle stands in the xz plane and crosses z = 0 at x = ±3, inside the ellipse, so even a
    // pick right on the circle finds nothing.
    EXPECT_EQ(IntersectCurves(c1, c2, {3, 0, 0}, {3, 0, 0}).ok, 0);
}

}  // namespace
}  // namespace kiv
