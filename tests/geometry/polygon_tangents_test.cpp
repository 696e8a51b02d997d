// Tangents and normals of polygons without a formula for the curve, checked
// against circles and polygons whose answers are known.

#include "geometry/polygon_tangents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "geometry/curve_normals.h"
#include "support/model_fixture.h"
#include "support/object_records.h"

namespace kiv {
namespace {

class PolygonTangentsTest : public test::ModelTest {
protected:
    // A polygon object in the model's list; closed joins the last point to the first.
    Objektdaten* Polygon(const std::vector<Vector3>& points, bool closed) {
        Objektdaten* o = NewNode<Objektdaten>();
        Append(o, model().ObjectListHead, model().ObjectListTail);
        PointNode* previous = nullptr;
        for (const Vector3& p : points) {
            PointNode* point = test::AddTestPoint(o, p);
            if (previous) test::AddTestEdge(o, previous, point);
            previous = point;
        }
        if (closed) test::AddTestEdge(o, o->lastPoint, o->firstPoint);
        return o;
    }
    // count vertices of the circle of radius r about (cx, cy) in the xy plane.
    Objektdaten* Circle(Extended r, int count, Extended cx = 0, Extended cy = 0) {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i) {
            const Extended a = 2 * Pi * i / count;
            points.push_back({cx + r * cosl(a), cy + r * sinl(a), 0});
        }
        return Polygon(points, true);
    }
    static PointNode* Vertex(const Objektdaten* o, long i) { return At(i, o->firstPoint, o->lastPoint); }
    // X lies over the edge: no farther from either end than the ends are from each other.
    static bool EdgeHolds(const EdgeNode* e, const Vector3& x) {
        const Extended ab = PointDistance(e->startPoint->position, e->endPoint->position);
        return PointDistance(e->startPoint->position, x) < ab && PointDistance(x, e->endPoint->position) < ab;
    }
};

const Vector3 kUp{0, 0, 1};

// From (5, 0) to a circle of radius 3 the tangents touch at (1.8, ±2.4);
// the pick decides which, and a touching point inside an edge comes with it.
TEST_F(PolygonTangentsTest, TangentFromAPointTouchesTheSampledCircle) {
    Objektdaten* circle = Circle(3, 72);
    for (const Extended side : {1.0L, -1.0L}) {
        const TangentResult r = PolygonTangentNear(0, circle, kUp, {5, 0, 0}, {}, {1.8, side * 2.4L, 0});
        ASSERT_NE(r.vertex, nullptr);
        EXPECT_NEAR(r.touch.x, 1.8, 1e-3);
        EXPECT_NEAR(r.touch.y, side * 2.4L, 1e-3);
        EXPECT_NEAR(VecDot(r.touch - Vector3{5, 0, 0}, r.touch), 0, 1e-6);  // at right angles to the radius
        ASSERT_NE(r.edge, nullptr);
        EXPECT_EQ(r.split, 1);
        EXPECT_TRUE(EdgeHolds(r.edge, r.touch));
    }
}

TEST_F(PolygonTangentsTest, ParallelTangentTouchesAcrossTheDirection) {
    Objektdaten* circle = Circle(2, 36, 1, 1);
    const TangentResult r = PolygonTangentNear(1, circle, kUp, {}, {1, 1, 0}, {0, 3, 0});
    ASSERT_NE(r.vertex, nullptr);
    EXPECT_NEAR(r.touch.x, 1 - sqrtl(2), 1e-9);  // centre + 2·unit(−1, 1)
    EXPECT_NEAR(r.touch.y, 1 + sqrtl(2), 1e-9);
}

TEST_F(PolygonTangentsTest, NoTangentFromInsideAConvexPolygon) {
    Objektdaten* square = Polygon({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, true);
    EXPECT_EQ(PolygonTangentNear(0, square, kUp, {1, 2, 0}, {}, {0, 0, 0}).vertex, nullptr);
}

// Of the vertices with both neighbours on one side, the one nearest the pick:
// peaks and the valley between them all qualify for a horizontal tangent.
TEST_F(PolygonTangentsTest, SupportingVertexNearestThePickWins) {
    Objektdaten* roof = Polygon({{0, 0, 0}, {2, 2, 0}, {4, 1, 0}, {6, 2.5L, 0}, {8, 0, 0}}, false);
    for (const long vertex : {2, 3, 4}) {
        const Vector3 pick = Vertex(roof, vertex)->position + Vector3{0.4L, 0.1L, 0};
        const TangentResult r = PolygonTangentNear(1, roof, kUp, {}, {1, 0, 0}, pick);
        ASSERT_NE(r.vertex, nullptr);
        EXPECT_EQ(r.vertex, Vertex(roof, vertex));
        EXPECT_NEAR(r.touch.y, Vertex(roof, vertex)->position.y, 0.6);
    }
}

struct NormalCase {
    const char* name;
    Extended px, py;
    Extended pick;  // parameter of the pick vertex on y = x²/4
    Extended foot;  // expected x of the foot
};

// Normals from P to the parabola y = x²/4: feet solve x³/8 + x(1 − py/2) − px = 0,
// three where P lies above the evolute, one below it.
TEST_F(PolygonTangentsTest, NormalsToAParabolaFollowTheEvolute) {
    std::vector<Vector3> points;
    for (int i = -60; i <= 60; ++i) points.push_back({i * 0.1L, i * i * 0.01L / 4, 0});
    Objektdaten* parabola = Polygon(points, false);
    // P = (0, 6): feet at x = 0 and x = ±4; P = (1, 0): the one real root of x³/8 + x − 1 = 0.
    const Extended rootBelow = [] {
        Extended x = 1;
        for (int i = 0; i < 60; ++i) x -= (x * x * x / 8 + x - 1) / (3 * x * x / 8 + 1);
        return x;
    }();
    const NormalCase cases[] = {
        {"above the evolute, middle", 0, 6, 0.3L, 0},
        {"above the evolute, right", 0, 6, 3.7L, 4},
        {"above the evolute, left", 0, 6, -4.4L, -4},
        {"below the evolute", 1, 0, -3, rootBelow},
    };
    for (const NormalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NormalResult r = NormalFootOnChain(parabola, {c.px, c.py, 0}, {c.pick, c.pick * c.pick / 4, 0});
        ASSERT_EQ(r.found, 1);
        EXPECT_NEAR(r.foot.x, c.foot, 2e-3);
        EXPECT_NEAR(r.foot.y, r.foot.x * r.foot.x / 4, 2e-3);
        // At right angles to the parabola's tangent (1, x/2).
        const Vector3 d = r.foot - Vector3{c.px, c.py, 0};
        EXPECT_NEAR(VecDot(Unit(d), Unit({1, r.foot.x / 2, 0})), 0, 1e-3);
    }
}

// The foot lies on the circle through the picked corner and its neighbours;
// it goes into the side nearest the picked corner.
TEST_F(PolygonTangentsTest, NormalFromOutsideASquareGoesIntoTheNearSide) {
    Objektdaten* square = Polygon({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, true);
    const NormalResult r = NormalFootOnChain(square, {1, 7, 0}, {0, 4, 0});
    ASSERT_EQ(r.found, 1);
    EXPECT_EQ(r.vertex, Vertex(square, 4));
    ASSERT_NE(r.edge, nullptr);
    EXPECT_TRUE(PointsEqual(r.edge->startPoint->position, {4, 4, 0}));
    EXPECT_TRUE(PointsEqual(r.edge->endPoint->position, {0, 4, 0}));
    EXPECT_NEAR(PointDistance(r.foot, {2, 2, 0}), sqrtl(8), 1e-6);
}

TEST_F(PolygonTangentsTest, NormalFromTheCentreGoesToThePickedVertex) {
    Objektdaten* circle = Circle(3, 24);
    const NormalResult r = NormalFootOnChain(circle, {0, 0, 0}, Vertex(circle, 7)->position);
    ASSERT_EQ(r.found, 1);
    EXPECT_EQ(r.vertex, Vertex(circle, 7));
    EXPECT_TRUE(PointsEqual(r.foot, Vertex(circle, 7)->position));
    EXPECT_EQ(r.edge, nullptr);
}

// A point on the curve gets a normal of length 5 towards the centre of curvature.
TEST_F(PolygonTangentsTest, NormalAtACurvePointHasLengthFive) {
    Objektdaten* circle = Circle(3, 24, 10, 0);
    const Vector3 p = Vertex(circle, 7)->position;
    const NormalResult r = NormalFootOnChain(circle, p, p);
    ASSERT_EQ(r.found, 1);
    EXPECT_NEAR(PointDistance(r.foot, p), 5, 1e-9);
    EXPECT_NEAR(VecLength(Cross(r.foot - p, Vector3{10, 0, 0} - p)), 0, 1e-6);
    EXPECT_EQ(r.edge, nullptr);
}

TEST_F(PolygonTangentsTest, SpaceCurveWithCollinearVerticesHasNoNormal) {
    Objektdaten* bent = Polygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 1}, {3, 1, 2}}, false);
    EXPECT_EQ(NormalFootOnChain(bent, {5, 5, 5}, {3, 0, 1}).found, 0);
}

}  // namespace
}  // namespace kiv
