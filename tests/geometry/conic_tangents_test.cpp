#include "geometry/conic_tangents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/point_chain.h"
#include "core/vectors.h"

namespace kiv {
namespace {

// A placed plane: points (u, v) of the frame map to origin + u·e1 + v·e2.
struct Frame {
    Vector3 origin, e1, e2;
    Vector3 At(Extended u, Extended v) const { return origin + u * e1 + v * e2; }
    Extended U(const Vector3& p) const { return VecDot(p - origin, e1); }
    Extended V(const Vector3& p) const { return VecDot(p - origin, e2); }
    Plane ThePlane() const {
        Plane plane;
        PlaneFromPointNormal(origin, Unit(Cross(e1, e2)), plane);
        return plane;
    }
};

const Frame kFlat{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
// A tilted, shifted plane: the answers must not depend on where the curve lies.
const Frame kTilted{{3, -2, 5}, Unit({1, 1, 1}), Unit({1, -1, 0})};

// count samples of the ellipse with semi-axes a (along u) and b about the frame's origin.
std::vector<Vector3> Ellipse(const Frame& f, Extended a, Extended b, int count = 72) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const Extended t = 2 * Pi * i / count;
        points.push_back(f.At(a * cosl(t), b * sinl(t)));
    }
    return points;
}

struct FromPointCase {
    const char* name;
    Frame frame;
    Extended a, b;   // semi-axes
    Extended pu, pv; // P in frame coordinates
};

// Touching points lie on the ellipse, on P's polar line u·pu/a² + v·pv/b² = 1,
// and for a circle the tangent stands at right angles to the radius.
TEST(ConicTangentsFromPoint, TouchOnTheConicAtThePolarOfP) {
    const FromPointCase cases[] = {
        {"circle", kFlat, 3, 3, 5, 0},
        {"circle tilted", kTilted, 3, 3, 2, 7},
        {"ellipse", kFlat, 4, 2, 1, 6},
        {"ellipse tilted", kTilted, 4, 2, -9, 1},
    };
    for (const FromPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::PointChain chain(Ellipse(c.frame, c.a, c.b));
        const Vector3 p = c.frame.At(c.pu, c.pv);
        const ConicTangentPair pair = ConicTangentsFromPoint(p, chain, c.frame.ThePlane(), nullptr);
        ASSERT_EQ(pair.count, 2);
        for (const ConicTangent& s : pair.solutions) {
            const Extended u = c.frame.U(s.point), v = c.frame.V(s.point);
            EXPECT_NEAR(u * u / (c.a * c.a) + v * v / (c.b * c.b), 1, 1e-6);
            EXPECT_NEAR(u * c.pu / (c.a * c.a) + v * c.pv / (c.b * c.b), 1, 1e-6);
            EXPECT_NEAR(PointDistance(s.point - s.direction, p), 0, 1e-9);
            if (c.a == c.b) {
                EXPECT_NEAR(VecDot(s.point - p, s.point - c.frame.origin), 0, 1e-6);
            }
        }
        EXPECT_GT(PointDistance(pair.solutions[0].point, pair.solutions[1].point), 0.1);
    }
}

TEST(ConicTangentsFromPoint, KnownTouchingPointsOfACircle) {
    test::PointChain chain(Ellipse(kFlat, 3, 3));
    const ConicTangentPair pair = ConicTangentsFromPoint({5, 0, 0}, chain, kFlat.ThePlane(), nullptr);
    ASSERT_EQ(pair.count, 2);
    // The chord of contact lies at x = r²/d; the half chord is √(r² − x²).
    const Extended y0 = pair.solutions[0].point.y, y1 = pair.solutions[1].point.y;
    EXPECT_NEAR(pair.solutions[0].point.x, 1.8, 1e-9);
    EXPECT_NEAR(pair.solutions[1].point.x, 1.8, 1e-9);
    EXPECT_NEAR(fabsl(y0), 2.4, 1e-9);
    EXPECT_NEAR(y0 + y1, 0, 1e-9);
}

TEST(ConicTangentsFromPoint, NoneFromInside) {
    test::PointChain chain(Ellipse(kTilted, 4, 2));
    EXPECT_EQ(ConicTangentsFromPoint(kTilted.At(1, 0.5), chain, kTilted.ThePlane(), nullptr).count, 0);
}

// A touching point at a vertex takes the vertex itself.
TEST(ConicTangentsFromPoint, TouchingAtAVertexGivesThatVertex) {
    test::PointChain chain(Ellipse(kFlat, 3, 3));  // a vertex every 5 degrees
    const Extended d = 3 / cosl(40 * DegToRad);
    const ConicTangentPair pair = ConicTangentsFromPoint({d, 0, 0}, chain, kFlat.ThePlane(), nullptr);
    ASSERT_EQ(pair.count, 2);
    for (const ConicTangent& s : pair.solutions) {
        ASSERT_NE(s.vertex, nullptr);
        EXPECT_TRUE(PointsEqual(s.vertex->position, s.point));
        EXPECT_NEAR(fabsl(atan2l(s.point.y, s.point.x)) / DegToRad, 40, 1e-6);
    }
}

// Parallel tangents touch where the conic's normal stands across the direction.
TEST(ConicTangentsParallelTo, TouchWhereTheNormalCrossesTheDirection) {
    const FromPointCase cases[] = {
        {"circle", kFlat, 3, 3, 1, 1},
        {"ellipse", kFlat, 4, 2, 1, 2},
        {"ellipse tilted", kTilted, 4, 2, -3, 1},
    };
    for (const FromPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::PointChain chain(Ellipse(c.frame, c.a, c.b));
        const Vector3 p = c.frame.At(7, 7), q = c.frame.At(7 + c.pu, 7 + c.pv);
        const ConicTangentPair pair = ConicTangentsParallelTo(p, q, chain, c.frame.ThePlane(), nullptr);
        ASSERT_EQ(pair.count, 2);
        for (const ConicTangent& s : pair.solutions) {
            const Extended u = c.frame.U(s.point), v = c.frame.V(s.point);
            EXPECT_NEAR(u * u / (c.a * c.a) + v * v / (c.b * c.b), 1, 1e-6);
            EXPECT_NEAR(u * c.pu / (c.a * c.a) + v * c.pv / (c.b * c.b), 0, 1e-6);
            EXPECT_NEAR(VecLength(Cross(s.direction, q - p)), 0, 1e-9);
        }
        // A central conic's two parallel tangents touch at opposite points.
        EXPECT_NEAR(PointDistance(Midpoint(pair.solutions[0].point, pair.solutions[1].point), c.frame.origin), 0,
                    1e-6);
    }
}

TEST(ConicTangentsParallelTo, AParabolaHasOne) {
    std::vector<Vector3> points;
    for (int i = -20; i <= 20; ++i) points.push_back({i * 0.25L, i * i * 0.0625L / 4, 0});
    test::PointChain chain(points);
    const ConicTangentPair pair = ConicTangentsParallelTo({0, 0, 0}, {1, 1, 0}, chain, kFlat.ThePlane(), nullptr);
    ASSERT_EQ(pair.count, 1);  // y = x²/4 has slope 1 at x = 2
    EXPECT_NEAR(pair.solutions[0].point.x, 2, 1e-6);
    EXPECT_NEAR(pair.solutions[0].point.y, 1, 1e-6);
}

}  // namespace
}  // namespace kiv
