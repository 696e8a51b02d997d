// Readying a curve for a construction in its plane: which objects qualify,
// and the chain and plane a qualifying one comes out with.

#include "kernel/planar_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/object_fixture.h"

namespace kiv {
namespace {

class PlanarCurveTest : public test::ObjectTest {
protected:
    Texte header{"QUAD blau,1", nullptr};  // the object's one definition line

    // Points stored in the given order, then an edge for each pair of indices.
    Objektdaten* Build(const std::vector<Vector3>& points, const std::vector<std::pair<int, int>>& edges) {
        Objektdaten* o = NewObject();
        std::vector<PointNode*> nodes;
        for (const Vector3& p : points) nodes.push_back(AddPoint(o, p.x, p.y, p.z));
        for (auto [a, b] : edges) AddEdge(o, nodes[size_t(a)], nodes[size_t(b)]);
        // The object borrows the line: header belongs to the fixture, and the curves built in one
        // test point to the same one.
        o->firstLine = o->lastLine = &header;
        return o;
    }
};

// A quadrilateral in the plane through (1, 2, 3) with normal (1, 2, 2) / 3;
// its points stored out of edge order.
TEST_F(PlanarCurveTest, APlanarCurveThroughThePointComesOutSortedWithItsPlane) {
    // n has length 1, since 1 + 4 + 4 = 9, and u is a unit vector at right angles to it, since 2 +
    // 2 - 4 = 0. With w as the second direction in the plane, s and t are plain lengths.
    const Vector3 o{1, 2, 3}, n{1.0L / 3, 2.0L / 3, 2.0L / 3}, u{2.0L / 3, 1.0L / 3, -2.0L / 3};
    const Vector3 w = Cross(n, u);
    auto at = [&](Extended s, Extended t) { return o + (s * u + t * w); };
    const std::vector<Vector3> quad = {at(0, 0), at(3, 2), at(4, 0), at(0, 3)};  // ring 0-2-1-3
    // The edges run along the ring in one direction, but their order in the list is shuffled.
    // Points and edges must both be rearranged to match.
    Objektdaten* curve = Build(quad, {{1, 3}, {0, 2}, {3, 0}, {2, 1}});
    Plane plane;
    uint8_t ok = 0;
    PreparePlanarCurve(curve, at(1, 1), plane, ok);
    ASSERT_EQ(ok, 1);
    // The normal may come out pointing either way, hence the absolute value.
    EXPECT_NEAR(fabsl(VecDot(Unit(plane.normal), n)), 1, 1e-12L);
    for (const Vector3& p : quad) EXPECT_TRUE(PointInPlane(p, plane));
    std::vector<const PointNode*> points;
    for (const PointNode* p : Walk(curve->firstPoint, curve->lastPoint)) points.push_back(p);
    ASSERT_EQ(points.size(), 4u);
    size_t i = 0;
    for (const EdgeNode* e : Walk(curve->firstEdge, curve->lastEdge)) {
        EXPECT_EQ(e->startPoint, points[i]);
        // The modulo makes the fourth edge end at the first point, so the ring has to be closed.
        EXPECT_EQ(e->endPoint, points[(i + 1) % 4]);
        ++i;
    }
    EXPECT_EQ(i, 4u);
}

TEST_F(PlanarCurveTest, OtherObjectsAndPointsAreRefused) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        std::vector<std::pair<int, int>> edges;
        Vector3 p;
        int faces;
    };
    const std::vector<Vector3> square = {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}};
    const std::vector<std::pair<int, int>> ring = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    // The two-faces case has a flat ring and a point in its plane, which leaves the face count as
    // the ground for refusal. In the case without a single chain the edges 0-1 and 2-3 share no
    // point.
    const std::vector<Case> cases = {
        {"point off the plane", square, ring, {1, 1, 1.001L}, 0},
        {"collinear points", {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}, {{0, 1}, {1, 2}}, {2, 2, 2}, 0},
        {"two points", {{0, 0, 0}, {1, 0, 0}}, {{0, 1}}, {0.5L, 0, 0}, 0},
        {"two faces", square, ring, {1, 1, 1}, 2},
        {"no single chain", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {{0, 1}, {2, 3}}, {1, 0, 0}, 0},
        {"off a plane", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {{0, 1}, {1, 2}, {2, 3}}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        Objektdaten* curve = Build(c.points, c.edges);
        for (int f = 0; f < c.faces; ++f) AddFace(curve, {0, 0, 1}, 1);
        Plane plane;
        // Neither 0 nor 1, so that a refusal which leaves ok unset shows up.
        uint8_t ok = 7;
        PreparePlanarCurve(curve, c.p, plane, ok);
        EXPECT_EQ(ok, 0) << c.name;
    }
}

}  // namespace
}  // namespace kiv
