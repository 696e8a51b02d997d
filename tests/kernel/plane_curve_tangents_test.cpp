// Tangents of picked curves, checked against circles and squares whose
// tangents are known.

#include "kernel/plane_curve_tangents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "kernel/curve_normal_from_point.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

std::string N(Extended x) { return FormatNumberDefault(x); }

class PlaneCurveTangentsTest : public test::PickSceneTest {
protected:
    // A circle of 72 vertices in the xy plane; returns the new object.
    Objektdaten* Circle(Extended r, Extended cx, Extended cy) {
        Build({"POLY72 rot,1,Projekt", "  S(" + N(r) + "," + N(r) + ",1)", "  T(" + N(cx) + "," + N(cy) + ",0)"});
        return model().ObjectListTail;
    }
    static Vector3 OnCircle(Extended r, Extended cx, Extended cy, Extended degrees) {
        const Extended a = degrees * DegToRad;
        return {cx + r * cosl(a), cy + r * sinl(a), 0};
    }
};

// Distance of M from the line through A and B.
Extended LineDistance(const Vector3& m, const Vector3& a, const Vector3& b) {
    return VecLength(Cross(m - a, Unit(b - a)));
}

// The same figure at any size: the conic is fitted to the chain brought to a standard size.
TEST_F(PlaneCurveTangentsTest, TangentFromAPointTouchesNearThePick) {
    for (const Extended scale : {0.01L, 1.0L, 1000.0L}) {
        for (const Extended side : {1.0L, -1.0L}) {
            Objektdaten* circle = Circle(3 * scale, 0, 0);
            const Vector3 pick{1.8L * scale, side * 2.4L * scale, 0};
            const TangentResult r = TangentToPlaneCurve(0, circle, {5 * scale, 0, 0}, {}, pick);
            ASSERT_NE(r.vertex, nullptr) << scale;
            EXPECT_NEAR(r.touch.x, 1.8 * scale, 1e-6 * scale);
            EXPECT_NEAR(r.touch.y, side * 2.4L * scale, 1e-6 * scale);
            ASSERT_NE(r.edge, nullptr);  // 53.13° is no vertex of the circle
            EXPECT_EQ(r.split, 1);
        }
    }
}

TEST_F(PlaneCurveTangentsTest, ParallelTangentAndItsRefusals) {
    Objektdaten* circle = Circle(3, 1, 1);
    // The line may lie above the plane as long as it runs parallel to it.
    const TangentResult r = TangentToPlaneCurve(1, circle, {0, 0, 2}, {1, 1, 2}, {-1, 3, 0});
    ASSERT_NE(r.vertex, nullptr);
    EXPECT_NEAR(r.touch.x, 1 - 3 / sqrtl(2), 1e-6);
    EXPECT_NEAR(r.touch.y, 1 + 3 / sqrtl(2), 1e-6);
    EXPECT_EQ(TangentToPlaneCurve(1, circle, {0, 0, 0}, {1, 1, 2}, {-1, 3, 0}).vertex, nullptr);
    EXPECT_EQ(TangentToPlaneCurve(0, circle, OnCircle(3, 1, 1, 30), {}, {-1, 3, 0}).vertex, nullptr);
    EXPECT_EQ(TangentToPlaneCurve(0, circle, {1, 1, 0}, {}, {-1, 3, 0}).vertex, nullptr);  // inside
}

struct TwoCircles {
    const char* name;
    Extended r1, x1, r2, x2, y2;
    size_t tangents;  // distinct common tangents the picks reach
};

// Every common tangent found touches both circles; separate circles show all
// four, crossing circles their two outer ones, nested circles none; circles
// touching from outside three, the third through the touching point, and from
// inside that one alone.
TEST_F(PlaneCurveTangentsTest, CommonTangentsOfTwoCircles) {
    const TwoCircles cases[] = {
        {"apart", 1, 0, 2, 5, 0, 4},
        {"crossing", 2, 0, 2, 3, 0, 2},
        {"nested", 4, 0, 1, 1, 0, 0},
        {"touching outside", 1, 0, 2, 3, 0, 3},
        {"touching inside", 3, 0, 1, 2, 0, 1},
        // touching halfway between the vertices of both
        {"touching outside between vertices", 1, 0, 2, 3 * cosl(2.5L * DegToRad), 3 * sinl(2.5L * DegToRad), 3},
    };
    for (const TwoCircles& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<Vector3, Vector3>> lines;
        Objektdaten* k1 = Circle(c.r1, c.x1, 0);
        Objektdaten* k2 = Circle(c.r2, c.x2, c.y2);
        for (int a1 = 0; a1 < 360; a1 += 45)
            for (int a2 = 0; a2 < 360; a2 += 45) {
                const CommonTangent t = CommonTangentOfCurves(k1, k2, OnCircle(c.r1, c.x1, 0, a1 + 2.5L),
                                                              OnCircle(c.r2, c.x2, c.y2, a2 + 2.5L));
                if (!t.found) continue;
                const Vector3 p = t.first.touch;
                const Vector3 q = PointsEqual(p, t.second.touch) ? p + t.direction : t.second.touch;
                EXPECT_NEAR(LineDistance({c.x1, 0, 0}, p, q), c.r1, 1e-4);
                EXPECT_NEAR(LineDistance({c.x2, c.y2, 0}, p, q), c.r2, 1e-4);
                bool known = false;
                for (const auto& l : lines) known = known || PointDistance(l.first, p) < 1e-3;
                if (!known) lines.push_back({p, q});
            }
        EXPECT_EQ(lines.size(), c.tangents);
    }
}

TEST_F(PlaneCurveTangentsTest, CirclesInDifferentPlanesHaveNoCommonTangent) {
    Objektdaten* k1 = Circle(1, 0, 0);
    Build({"POLY72 rot,1,Projekt", "  S(2,2,1)", "  T(5,0,1)"});
    Objektdaten* k2 = model().ObjectListTail;
    EXPECT_FALSE(CommonTangentOfCurves(k1, k2, OnCircle(1, 0, 0, 90), {5, 2, 1}).found);
}

TEST_F(PlaneCurveTangentsTest, NormalFromAPointToAPickedCircle) {
    Objektdaten* circle = Circle(3, 0, 0);
    const NormalResult r = NormalFromPointToCurve(circle, {8, 6, 0}, OnCircle(3, 0, 0, 35));
    ASSERT_EQ(r.found, 1);
    EXPECT_NEAR(r.foot.x, 2.4, 1e-6);  // 3·(8, 6)/10
    EXPECT_NEAR(r.foot.y, 1.8, 1e-6);
    EXPECT_NE(r.edge, nullptr);
}

}  // namespace
}  // namespace kiv
