// Lengths, turns and plane crossings of vertex chains against closed forms.

#include "geometry/chain_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/point_chain.h"

namespace kiv {
namespace {

using Chain = test::PointChain;

// n + 1 points on the helix (r cos t, r sin t, h t), t in steps of dt.
std::vector<Vector3> Helix(Extended r, Extended h, Extended dt, int n) {
    // With h = 0 the helix flattens to a circle: 36 steps of 10 degrees give 37 points, the last
    // one back on the first up to rounding.
    std::vector<Vector3> points;
    for (int i = 0; i <= n; ++i) points.push_back({r * cosl(i * dt), r * sinl(i * dt), h * i * dt});
    return points;
}

TEST(ChainMeasuresTest, ArcLengthsMatchPolygonAndHelixClosedForms) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        // The chain is addressed from 1, the coordinate arrays from 0, hence the subtraction in
        // the second length check below.
        long first, last;  // 1-based
        Extended length;
    };
    // The expected lengths are sums of chords, not of arcs. A 10 degree step at radius 2.5 has the
    // chord 5 sin 5° = 0.4358, so the circle polygon measures 15.69 and not 2πr = 15.71. On the
    // helix the rise of 0.0524 per step joins it at right angles, which gives 0.4389.
    const Extended r = 2.5L, h = 0.3L, dt = Pi / 18;
    const Extended side = 2 * r * sinl(Pi / 36);                        // 36-gon
    const Extended turn = sqrtl(powl(2 * r * sinl(dt / 2), 2) + powl(h * dt, 2));  // helix chord
    const std::vector<Vector3> circle = Helix(r, 0, Pi / 18, 36);     // closed by its repeated start
    // A range from vertex 4 to vertex 10 covers six segments. A range that runs backwards or holds
    // a single vertex must give 0, not a negative length or the way round the closed circle.
    const std::vector<Case> cases = {
        {"whole circle polygon", circle, 1, 37, 36 * side},
        {"part of it", circle, 4, 10, 6 * side},
        {"helix", Helix(r, h, dt, 50), 1, 51, 50 * turn},
        {"helix middle", Helix(r, h, dt, 50), 11, 31, 20 * turn},
        {"backwards is nothing", circle, 10, 4, 0},
        {"one point is nothing", circle, 7, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain(c.points);
        EXPECT_NEAR(ChainArcLength(c.first, c.last, chain), c.length, 1e-12L);
        matrix xs, ys, zs;
        for (const Vector3& p : c.points) {
            xs.push_back(p.x);
            ys.push_back(p.y);
            zs.push_back(p.z);
        }
        EXPECT_NEAR(ArraysArcLength(c.first - 1, c.last - 1, xs, ys, zs), c.length, 1e-12L);
    }
}

TEST(ChainMeasuresTest, ATurnCountsOnlyBeyondARightAngle) {
    // The 46 points turn through nearly 90 degrees in total but only 2 degrees at a vertex. The
    // result must be 0, as must that of the two right angles, which add up to 180: bends are
    // judged one by one, not summed.
    std::vector<Vector3> quarter;
    for (int deg = 0; deg <= 90; deg += 2) quarter.push_back({cosl(deg * DegToRad), sinl(deg * DegToRad), 0});
    // The first segment runs along +x, so the argument is the turn at the middle vertex itself: 0
    // would go straight on, 180 straight back.
    auto bent = [](Extended degrees) {
        return std::vector<Vector3>{{-2, 0, 1}, {0, 0, 1}, {cosl(degrees * DegToRad), sinl(degrees * DegToRad), 1}};
    };
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        int32_t over;
    };
    const std::vector<Case> cases = {
        {"quarter circle in 2 degree steps", quarter, 0},
        {"hairpin", {{0, 0, 0}, {5, 0, 0}, {0, 0.3L, 0}}, 1},
        {"two right angles", {{0, 0, 0}, {5, 0, 0}, {5, 1, 0}, {0, 1, 0}}, 0},
        {"right angle", bent(90), 0},
        {"91 degrees", bent(91), 1},
        {"turn at the last segment", {{0, 0, 0}, {1, 0, 0}, {2, 0.5L, 0}, {1.5L, 0.5L, 0}}, 1},
        {"one segment", {{0, 0, 0}, {1, 1, 1}}, 0},
    };
    for (const Case& c : cases) {
        Chain chain(c.points);
        EXPECT_EQ(HasTurnOver90Degrees(chain), c.over) << c.name;
    }
}

TEST(ChainMeasuresTest, TheShortestSegmentCrossedStrictlyInsideWins) {
    const Plane plane{{0, 0, 1}, 0.5L};  // z = 0.5
    // Crossed inside: 1-2 (1.8 long) and 5-6 (1.97); 3-4 and 4-5 are shorter but
    // only touch the plane at a vertex; the closing 6-1 (1.0) is crossed as well.
    Chain chain({{0, 0, 0.2L}, {0, 0, 2}, {1, 0, 1}, {1, 0, 0.5L}, {1, 0, -0.5L}, {0, 0, 1.2L}});
    struct Case {
        const char* name;
        bool closed;
        Plane plane;
        // Number of the vertex where the expected segment begins, counted from 1. The closing
        // segment from 6 to 1 therefore counts as 6.
        long start;  // 0 for none
    };
    // The highest vertex has z = 2, so the plane z = 5 meets nothing. The plane y = 0 contains the
    // whole chain, and lying in the plane does not count as crossing it.
    const Case cases[] = {
        {"open", false, plane, 1},
        {"closed", true, plane, 6},
        {"out of reach", true, {{0, 0, 1}, 5}, 0},
        {"parallel to every segment", true, {{0, 1, 0}, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortestSegmentCrossingPlane(c.closed, chain, c.plane), c.start ? chain.at(c.start) : nullptr)
            << c.name;
}

}  // namespace
}  // namespace kiv
