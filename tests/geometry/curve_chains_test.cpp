/*
 * Checks the functions that classify chains of points: whether a chain spans a plane, is straight,
 * lies in a coordinate plane, runs along z, is joined to a second chain by parallel lines, or
 * turns one way only. Most tests walk a table, build a fresh chain from the coordinates of each
 * row, call one function and compare its answer with the row's. Nothing carries over between rows,
 * so they can be added or reordered freely.
 */
#include "geometry/curve_chains.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/point_lists.h"
#include "support/model_fixture.h"
#include "support/point_chain.h"

namespace kiv {
namespace {

using Chain = test::PointChain;

// Corner k sits at angle 2 Pi k / corners, so with 8 corners k = 2 gives (0, radius, z). The first
// corner is not repeated at the end; the closing edge exists only where the function under test is
// told that the chain is closed.
std::vector<Vector3> Polygon(int corners, Extended radius, Extended z = 0) {
    std::vector<Vector3> points;
    for (int k = 0; k < corners; ++k) {
        const Extended a = 2 * Pi * k / corners;
        points.push_back({radius * cosl(a), radius * sinl(a), z});
    }
    return points;
}

using CurveChains = test::ModelTest;

// In the row with the collinear start the first three points give no normal, so the fourth has to
// settle the plane z = 2. The lifted corner shows that a deviation of 0.001 is already too much.
TEST_F(CurveChains, PlaneOfPointList) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        int32_t failed;
        Vector3 normal;  // up to sign
        Extended d;
    };
    const Case cases[] = {
        {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0, {0, 0, 1}, 0},
        {"lifted corner", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0.001L}}, 1, {}, 0},
        {"collinear start", {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {2, 1, 2}}, 0, {0, 0, 1}, 2},
        {"two points", {{0, 0, 0}, {1, 1, 1}}, 1, {}, 0},
        {"one point", {{1, 2, 3}}, 1, {}, 0},
        {"all collinear", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, 1, {}, 0},
        {"triangle x = 5", {{5, 0, 0}, {5, 1, 0}, {5, 0, 1}}, 0, {1, 0, 0}, 5},
        {"twisted", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, 1, {}, 0},
    };
    for (const Case& c : cases) {
        Chain chain(c.points);
        // The nines are no valid answer for any row, so a result that was never written shows up,
        // above all a normal that stays non-zero after a failure.
        Plane plane{{9, 9, 9}, 9};
        int32_t failed = -1;
        PlaneOfPointList(chain, plane, failed);
        EXPECT_EQ(failed, c.failed) << c.what;
        if (c.failed != 0) {
            EXPECT_EQ(VecLength(plane.normal), 0) << c.what;
            continue;
        }
        // A plane can be written with either normal, and d changes sign along with it. For x = 5
        // the answer (-1, 0, 0) with d = -5 is as good as (1, 0, 0) with 5, so one sign is applied
        // to all four numbers.
        const Extended sign = VecDot(plane.normal, c.normal) < 0 ? -1 : 1;
        EXPECT_NEAR(double(sign * plane.normal.x), double(c.normal.x), 1e-12) << c.what;
        EXPECT_NEAR(double(sign * plane.normal.y), double(c.normal.y), 1e-12) << c.what;
        EXPECT_NEAR(double(sign * plane.normal.z), double(c.normal.z), 1e-12) << c.what;
        EXPECT_NEAR(double(sign * plane.d), double(c.d), 1e-12) << c.what;
        for (const Vector3& p : c.points) EXPECT_TRUE(PointInPlane(p, plane)) << c.what;
    }
}

TEST_F(CurveChains, PlaneOfAPartOfAChain) {
    // Only the stretch from first to last counts: the point after it is off the plane.
    Chain chain{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 7}};
    Plane plane;
    // Starts as a failure, so that the 0 expected below must have been written by the call.
    int32_t failed = 1;
    PlaneOfPointList({chain.head, At(4L, chain)}, plane, failed);
    EXPECT_EQ(failed, 0);
    // The whole chain takes in (0, 0, 7), which is off the plane z = 0 of the first four points.
    PlaneOfPointList(chain, plane, failed);
    EXPECT_EQ(failed, 1);
}

// Direction counts only up to sign, so running back along the line is still straight. Chains of
// one or two points are collinear by definition, as no third point can leave the line.
TEST_F(CurveChains, PointListCollinear) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        bool collinear;
    };
    const Case cases[] = {
        {"two points", {{0, 0, 0}, {3, 4, 5}}, true},
        {"one point", {{1, 1, 1}}, true},
        {"zig-zag", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, false},
        {"on a line", {{0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {5, 10, 15}}, true},
        {"back along the line", {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {-4, 0, 0}}, true},
        {"bent at the end", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0.001L, 0}}, false},
        // A repeated first point gives no direction; the first real segment does.
        {"repeated first point, bent", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false},
        {"repeated first point, straight", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, true},
    };
    for (const Case& c : cases) {
        Chain chain(c.points);
        EXPECT_EQ(PointListCollinear(chain), c.collinear) << c.what;
    }
}

// The answer is 1 for x = 0, 2 for y = 0, 3 for z = 0 and 0 for none of them. The rows bracket the
// tolerance: 0.000009 off the plane still counts as on it, 0.00002 does not.
TEST_F(CurveChains, CoordinatePlaneOfPoints) {
    struct Case {
        std::vector<Vector3> points;
        int32_t plane;
    };
    const Case cases[] = {
        {{{0, 1, 2}, {0, 5, -1}, {0.000001L, 3, 3}}, 1},
        {{{1, 0, 2}, {5, 0, -1}}, 2},
        {{{1, 2, 0}, {5, -1, 0}, {7, 7, -0.000009L}}, 3},
        {{{0, 0, 1}, {0, 0, 2}}, 1},  // x before y
        {{{1, 1, 1}, {0, 0, 0}}, 0},
        {{{1, 2, 0}, {5, -1, 0.00002L}}, 0},
    };
    for (const Case& c : cases) {
        Chain chain(c.points);
        EXPECT_EQ(CoordinatePlaneOfPoints(chain), c.plane) << c.plane;
    }
    EXPECT_EQ(CoordinatePlaneOfPoints({}), 0);
}

// In the row with the tiny step the middle segment (0.000001, 0, 0.000001) slants by 45 degrees
// but is too short to count. The slanted row moves 0.01 sideways over a height of 5, which does.
TEST_F(CurveChains, IsChainParallelToZAxis) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        bool parallel;
    };
    const Case cases[] = {
        {"up and down", {{1, 2, 0}, {1, 2, 5}, {1, 2, -3}}, true},
        {"tiny side step ignored", {{1, 2, 0}, {1, 2, 5}, {1.000001L, 2, 5.000001L}, {1.000001L, 2, 9}}, true},
        {"slanted", {{0, 0, 0}, {0, 0, 5}, {0.01L, 0, 10}}, false},
        {"horizontal", {{0, 0, 0}, {1, 0, 0}}, false},
        {"single point", {{3, 3, 3}}, true},
    };
    for (const Case& c : cases) {
        Chain chain(c.points);
        EXPECT_EQ(IsChainParallelToZAxis(chain), c.parallel) << c.what;
    }
}

// Vertices are paired by position in their chains, and the lines between partners are compared by
// direction, not length: (0, 0, 1), (0, 0, 2) and (0, 0, 5) agree. A pair of equal points has no
// direction and so cannot contradict the others.
TEST_F(CurveChains, AreChainsJoinedByParallelLines) {
    struct Case {
        const char* what;
        std::vector<Vector3> one, two;
        bool parallel;
    };
    const Case cases[] = {
        {"translated copy", {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, {{0, 0, 3}, {1, 0, 3}, {2, 1, 3}}, true},
        {"lines of different lengths, one direction",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
         {{0, 0, 1}, {1, 0, 2}, {2, 0, 5}},
         true},
        {"opposite directions are parallel too", {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, -1}}, true},
        {"a line turns", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {2, 1, 1}}, false},
        {"meeting ends are passed over",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
         {{0, 0, 0}, {1, 0, 4}, {2, 0, 0}},
         true},
        {"all pairs equal", {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}, true},
        // Chain 2 ends first: only the pairs that exist are compared.
        {"shorter second chain", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}, true},
    };
    for (const Case& c : cases) {
        Chain one(c.one), two(c.two);
        EXPECT_EQ(AreChainsJoinedByParallelLines(one, two), c.parallel) << c.what;
    }
}

TEST_F(CurveChains, IsPlaneCurveConvex) {
    const Plane xy{{0, 0, 1}, 0};
    const Plane tilted{{0, -std::sqrt(0.5L), std::sqrt(0.5L)}, 0};
    auto tilt = [](std::vector<Vector3> points) {  // into the plane y = z
        // Splitting y into two equal parts keeps lengths, since 0.5 + 0.5 = 1: (0, 1, 0) becomes
        // (0, 0.707, 0.707). The old z is dropped, so the shapes passed in must lie in z = 0.
        for (Vector3& p : points) p = {p.x, p.y * std::sqrt(0.5L), p.y * std::sqrt(0.5L)};
        return points;
    };
    const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const std::vector<Vector3> lShape{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    const std::vector<Vector3> squareWithMidpoint{{0, 0, 0}, {0.5L, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Turns right at the second and third points and left at the fifth, with a straight run
    // between them at the fourth.
    const std::vector<Vector3> sCurve{{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, -1, 0}, {5, -1, 0}};
    // Open, an arc turns one way; closing it back across the chord would not change that.
    const std::vector<Vector3> openDent{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5L, 0.2L, 0}};
    struct Case {
        const char* what;
        bool closed;
        // Only a reference, so the planes must outlive the table; both are locals declared before
        // it.
        const Plane& plane;
        std::vector<Vector3> points;
        int32_t convex;
    };
    const Case cases[] = {
        {"square", true, xy, square, 1},
        {"L shape", true, xy, lShape, 0},
        {"collinear triple in a square", true, xy, squareWithMidpoint, 1},
        {"S curve, open", false, xy, sCurve, 0},
        {"arc, open", false, xy, Polygon(8, 2), 1},
        {"regular 12-gon, closed", true, xy, Polygon(12, 1), 1},
        {"L shape in a tilted plane", true, tilted, tilt(lShape), 0},
        {"square in a tilted plane", true, tilted, tilt(square), 1},
        // Open: the triples end at the tail, so the dent that closing would add does not count.
        {"open chain, closing would dent", false, xy, openDent, 1},
        {"closed chain with the dent", true, xy, openDent, 0},
    };
    // For the dented chain the turn at (0.5, 0.2) has cross product 0.1 - 0.4 = -0.3 against
    // positive turns elsewhere. That triple needs the head as its third point, so it exists only
    // when the chain is closed.
    for (const Case& c : cases) {
        Chain chain(c.points);
        EXPECT_EQ(IsPlaneCurveConvex(c.closed, c.plane, chain), c.convex) << c.what;
    }
}

// With fewer than three points there is no turn that could go the wrong way, so the answer is 1
// whether the chain is closed or open.
TEST_F(CurveChains, ShortChainsAreConvex) {
    const Plane xy{{0, 0, 1}, 0};
    // The vector type is spelled out for both entries because nested bare braces would leave the
    // list's element type undeducible.
    for (const std::vector<Vector3>& points :
         {std::vector<Vector3>{{0, 0, 0}}, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}}) {
        Chain chain(points);
        EXPECT_EQ(IsPlaneCurveConvex(true, xy, chain), 1);
        EXPECT_EQ(IsPlaneCurveConvex(false, xy, chain), 1);
    }
}

}  // namespace
}  // namespace kiv
