// Crossings of lines, planes and curves with a curve's edges, moved from the
// straight edges onto the smooth curves the polygons sample.

#include "geometry/curve_crossings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "support/def_lines.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// For results with an exact expected value. Where a circle or conic through a few vertices only
// approximates the curve, the tests use wider bounds such as 1e-3.
constexpr Extended Tight = 1e-6L;

// The equation is a11 x² + 2 a13 x + a33 = 0, with a13 counted twice as in the symmetric matrix of
// a conic. The last row, 2x² + 6x - 8, gives 1 and -4: the larger root comes first. With a11 = 0
// the equation is linear, and 2x = 4 leaves the single root 2.
TEST(ConicRootsOnAxis, SolvesTheQuadraticOnTheAxis) {
    struct Case {
        Extended a11, a13, a33;
        int count;
        Extended x1, x2;
    };
    const Case cases[] = {
        {1, 0, -4, 2, 2, -2},    // x² = 4
        {1, -1, 1, 1, 1, 0},     // (x - 1)²: touching
        {1, 0, 1, 0, 0, 0},      // x² = -1
        {0, 1, -4, 1, 2, 0},     // 2x = 4
        {0, 0, 1, 0, 0, 0},      // no x at all
        {2, 3, -8, 2, 1, -4},    // 2x² + 6x - 8
    };
    // Only the three coefficients that matter on the axis are set, since the others multiply the
    // second coordinate, which is 0 there.
    for (const Case& c : cases) {
        Conic k;
        k.a11 = c.a11;
        k.a13 = c.a13;
        k.a33 = c.a33;
        Extended roots[2] = {};
        ASSERT_EQ(ConicRootsOnAxis(k, roots), c.count) << c.a11 << " " << c.a13 << " " << c.a33;
        // The roots of a row are filled in only up to its count; the zeros after that are padding
        // and are not compared.
        if (c.count > 0) {
            EXPECT_NEAR(roots[0], c.x1, Tight);
        }
        if (c.count > 1) {
            EXPECT_NEAR(roots[1], c.x2, Tight);
        }
    }
}

// Creates curves by running protocol lines against the headless model and then picks them up from
// the model's object list. The tests receive plain pointers to the model's own objects and do not
// free them.
class CurveCrossingsTest : public test::HeadlessModelTest {
protected:
    // The objects made from the lines, in order.
    std::vector<Objektdaten*> Objects(const std::vector<std::string>& lines) {
        // A non-fatal check, because the fatal ones of GoogleTest can only be used in functions
        // that return void.
        EXPECT_TRUE(test::RunProtocolLines(lines));
        std::vector<Objektdaten*> objects;
        for (Objektdaten* o = model().ObjectListHead; o; o = o->next) objects.push_back(o);
        return objects;
    }
    // The definition lists x, y and z as functions of t, then the first t, the last t and the
    // number of steps; angles are in degrees. So t,0,0,0,4,4 gives the five points x = 0 to 4. The
    // lines must produce at least one object, as front() needs a non-empty vector.
    Objektdaten* Curve(const std::string& definition) {
        return Objects({"KURVE rot,1,Projekt", "  DEF(" + definition + ")"}).front();
    }
    static Plane XYPlane() { return {{0, 0, 1}, 0}; }
};

TEST_F(CurveCrossingsTest, ALineThroughASampledCircleIsMovedOntoTheCircle) {
    Objektdaten* circle = Curve("5*cos(t),5*sin(t),0,0,360,12");
    const Vector3 a{-10, 1, 0}, b{10, 1, 0};
    for (const Extended side : {1.0L, -1.0L}) {
        // Kind 0 cuts with the line through a and b, kind 1 with the plane passed in, where a and
        // b stay empty. The line meets the circle twice, and the last point selects the crossing
        // nearest to it.
        const EdgeCrossing crossing = NearestEdgeCrossing(circle, 0, XYPlane(), a, b, {side * 5, 1, 0});
        ASSERT_TRUE(crossing.found);
        EXPECT_NEAR(crossing.point.y, 1, Tight);
        // The edge from (5, 0) to (4.33, 2.5) is met at x = 4.73, about 4.84 from the centre.
        // Moving it outwards along y = 1 must end at √24 = 4.90.
        EXPECT_LT(std::hypot(crossing.point.x, crossing.point.y), 5 - 1e-3);  // on the chord
        Vector3 x = crossing.point;
        ASSERT_TRUE(MoveCrossingOntoEdgeCircle(circle, crossing.edge, 0, XYPlane(), a, b, x));
        EXPECT_NEAR(x.x, side * std::sqrt(24.0L), Tight);
        EXPECT_NEAR(x.y, 1, Tight);
    }
}

// The height 8t/360 reaches 3.1 at t = 139.5, halfway between the vertices at 135 and 144 degrees,
// where the chord is farthest from the curve.
TEST_F(CurveCrossingsTest, APlaneCuttingAHelixMeetsItNearTheExactPoint) {
    // Radius 5, one turn rising 8, a vertex every 9 degrees: the plane z = 3.1 meets it at
    // 139.5 degrees, between two vertices.
    Objektdaten* helix = Curve("5*cos(t),5*sin(t),t/360*8,0,360,40");
    const Plane cut{{0, 0, 1}, 3.1L};
    const EdgeCrossing crossing = NearestEdgeCrossing(helix, 1, cut, {}, {}, {-3.8L, 3.2L, 3});
    ASSERT_TRUE(crossing.found);
    Vector3 x = crossing.point;
    ASSERT_TRUE(MoveCrossingOntoEdgeCircle(helix, crossing.edge, 1, cut, {}, {}, x));
    // The moved point has to stay in the cutting plane, so its height is held to the tight bound.
    // Its x and y come from a circle that only approximates the helix and get 1e-3.
    EXPECT_NEAR(x.z, 3.1L, Tight);
    const Extended angle = 139.5L * Pi / 180;
    EXPECT_NEAR(x.x, 5 * std::cos(angle), 1e-3);
    EXPECT_NEAR(x.y, 5 * std::sin(angle), 1e-3);
    // Closer to the helix than the chord was.
    EXPECT_LT(std::fabs(std::hypot(x.x, x.y) - 5), std::fabs(std::hypot(crossing.point.x, crossing.point.y) - 5));
}

// The plane x = 1.5 does cut the edge from 1 to 2, so a crossing is found. Moving it fails because
// three points on one line determine no circle.
TEST_F(CurveCrossingsTest, APlaneThroughThreeCollinearVerticesFindsNoCircle) {
    Objektdaten* polyline = Curve("t,0,0,0,4,4");
    const Plane cut{{1, 0, 0}, 1.5L};
    const EdgeCrossing crossing = NearestEdgeCrossing(polyline, 1, cut, {}, {}, {1.5L, 0, 0});
    ASSERT_TRUE(crossing.found);
    EXPECT_NEAR(crossing.point.x, 1.5L, Tight);
    Vector3 x = crossing.point;
    EXPECT_FALSE(MoveCrossingOntoEdgeCircle(polyline, crossing.edge, 1, cut, {}, {}, x));
}

TEST_F(CurveCrossingsTest, TheVertexAfterTheLastEdgeOfAnOpenChainLiesTwoBeforeTheTail) {
    Objektdaten* polyline = Curve("t,t*t,0,0,4,4");
    // An edge's two ends need a third vertex to fix a circle, normally the far end of the next
    // edge. The last edge, from x = 3 to x = 4, has no successor, so the vertex before it, x = 2,
    // is taken.
    EXPECT_EQ(VertexAfterEdge(polyline, polyline->firstEdge), polyline->firstEdge->next->endPoint);
    const PointNode* u = VertexAfterEdge(polyline, polyline->lastEdge);
    ASSERT_NE(u, nullptr);
    EXPECT_NEAR(u->position.x, 2, Tight);
}

// Circles of radii 5 and 4, centres 6 apart, each sampled with 36 vertices: they meet at
// x = 45/12, y = ±√(25 - x²).
TEST_F(CurveCrossingsTest, TwoSampledCirclesMeetOnBothExactCircles) {
    // The shift t+7 turns the second polygon by 7 degrees without changing its circle. Subtracting
    // the two circle equations gives 12x = 25 - 16 + 36 = 45, so x = 3.75 and y = ±3.307.
    const auto objects = Objects({"KURVE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),0,0,360,36)",
                                  "KURVE blau,1,Projekt", "  DEF(6+4*cos(t+7),4*sin(t+7),0,0,360,36)"});
    ASSERT_EQ(objects.size(), 2u);
    const Extended x0 = 45.0L / 12, y0 = std::sqrt(25 - x0 * x0);
    for (const Extended side : {1.0L, -1.0L}) {
        const Vector3 pick{x0, side * y0, 0};
        const EdgePairCrossing crossing = NearestEdgePairCrossing(objects[0], objects[1], pick, pick);
        ASSERT_TRUE(crossing.found);
        for (const bool conics : {true, false}) {
            // Both methods start from the same polygon crossing, so the result of the first cannot
            // help the second.
            Vector3 x = crossing.point;
            const bool moved =
                conics ? MoveCrossingOntoConics(objects[0], crossing.edge1, objects[1], crossing.edge2, XYPlane(), x)
                       : MoveCrossingOntoCircles(objects[0], crossing.edge1, objects[1], crossing.edge2, XYPlane(),
                                                 pick, x);
            ASSERT_TRUE(moved) << conics;
            EXPECT_NEAR(x.x, x0, 1e-4) << conics;
            EXPECT_NEAR(x.y, side * y0, 1e-4) << conics;
        }
    }
}

// The edges before the crossing run antiparallel: there is no axis for the conics, and the
// circles through each crossing edge and its next vertex take over.
TEST_F(CurveCrossingsTest, CurvesRunningAntiparallelFallBackToTheCircles) {
    // The edges (0, -1) to (1, 1) and (2, 0) to (-1, 1) cross at (5/7, 3/7). The edges before them
    // run along (2, 0) and (-1, 0), which makes them antiparallel.
    test::CacheCurve("RISING", {"-3 -1 0", "-2 -1 0", "0 -1 0", "1 1 0", "2 2 0", "3 4 0"});
    test::CacheCurve("TURNING", {"4 0 0", "3 0 0", "2 0 0", "-1 1 0", "-2 3 0", "-3 4 0"});
    const auto more = Objects({"RISING rot,1,Projekt", "TURNING blau,1,Projekt"});
    ASSERT_EQ(more.size(), 2u);
    const Vector3 pick{0.7L, 0.4L, 0};
    const EdgePairCrossing crossing = NearestEdgePairCrossing(more[0], more[1], pick, pick);
    ASSERT_TRUE(crossing.found);
    EXPECT_NEAR(crossing.point.x, 5.0L / 7, Tight);
    EXPECT_NEAR(crossing.point.y, 3.0L / 7, Tight);
    Vector3 x = crossing.point;
    EXPECT_FALSE(MoveCrossingOntoConics(more[0], crossing.edge1, more[1], crossing.edge2, XYPlane(), x));
    ASSERT_TRUE(MoveCrossingOntoCircles(more[0], crossing.edge1, more[1], crossing.edge2, XYPlane(), pick, x));
    // Circumcentres worked out by hand: (5.5, -2.5) through (0,-1), (1,1), (2,2); (1.5, 3.5)
    // through (2,0), (-1,1), (-2,3).
    const Extended r1 = std::hypot(5.5L, 1.5L), r2 = std::hypot(0.5L, 3.5L);
    // The radii are the distances from the centres to (0, -1) and (2, 0), vertices of the two
    // crossing edges. Lying on both circles leaves at most two candidates, and the distance check
    // after these two rules out one far from the polygon crossing.
    EXPECT_NEAR(std::hypot(x.x - 5.5L, x.y + 2.5L), r1, 1e-6);
    EXPECT_NEAR(std::hypot(x.x - 1.5L, x.y - 3.5L), r2, 1e-6);
    EXPECT_LT(std::hypot(x.x - 5.0L / 7, x.y - 3.0L / 7), 0.5);
}

}  // namespace
}  // namespace kiv
