// Parallel curves, evolvents and parallel polygons against closed forms: a
// circle's parallels are concentric, its evolvent unrolls the arc, the moved
// sides of rectangles and an L meet at the known corners.

#include "geometry/offset_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/list.h"
#include "core/vectors.h"
#include "kernel/polyline_objects.h"
#include "support/point_chain.h"

namespace kiv {
namespace {

using Chain = test::PointChain;

const Vector3 Centre{1, -2, 0};
constexpr Extended Radius = 3;
const Plane XY{{0, 0, 1}, 0};

// count vertices on the circle about Centre from angle 0 over sweep radians;
// a negative sweep runs clockwise.
std::vector<Vector3> CirclePoints(int count, Extended sweep) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        // Dividing by count and not count - 1 keeps a full turn from repeating its first vertex.
        // An open arc therefore stops one step short of its sweep: 37 vertices over Pi end at
        // 36/37 of Pi.
        const Extended a = sweep * i / count;
        points.push_back(Centre + Vector3{Radius * cosl(a), Radius * sinl(a), 0});
    }
    return points;
}

std::vector<Extended> DistancesFromCentre(const std::vector<Vector3>& points) {
    std::vector<Extended> r;
    for (const Vector3& p : points) r.push_back(PointDistance(p, Centre));
    return r;
}

void ExpectAllNear(const std::vector<Extended>& values, Extended expected, Extended tolerance) {
    // Without this an empty result would pass, since the loop would check nothing.
    ASSERT_FALSE(values.empty());
    for (Extended v : values) EXPECT_NEAR(v, expected, tolerance);
}

// The parallels at +d and -d: one outside, one inside, whichever side each sign takes.
void ExpectConcentric(const std::vector<Vector3>& plus, const std::vector<Vector3>& minus, Extended d,
                      Extended tolerance) {
    ASSERT_FALSE(plus.empty());
    ASSERT_FALSE(minus.empty());
    // The first vertex of plus decides which side the positive sign took, and minus must then lie
    // wholly on the other. With d = 1 the radii are 4 and 2, in either order.
    const bool plusOutside = PointDistance(plus.front(), Centre) > Radius;
    ExpectAllNear(DistancesFromCentre(plus), plusOutside ? Radius + d : Radius - d, tolerance);
    ExpectAllNear(DistancesFromCentre(minus), plusOutside ? Radius - d : Radius + d, tolerance);
}

TEST(OffsetCurves, ConicParallelsOfACircleAreConcentricEitherWayRound) {
    // Reversing the travel may swap the sides of +1 and -1, which ExpectConcentric accepts.
    for (Extended sweep : {2 * Pi, -2 * Pi}) {
        Chain circle(CirclePoints(72, sweep));
        const auto plus = OffsetConicCurve(circle, XY, 1, true);
        const auto minus = OffsetConicCurve(circle, XY, -1, true);
        EXPECT_EQ(plus.size(), 72u);
        ExpectConcentric(plus, minus, 1, 1e-6);
    }
}

TEST(OffsetCurves, SplineParallelsOfAClosedCircleAreConcentricAndClosed) {
    Chain circle(CirclePoints(72, 2 * Pi));
    matrix x, y, z;
    // The closed circle is passed with a negative count, the open chains further down with a
    // positive one. The 73 points asked for below are the 72 vertices and the first one again,
    // which is why front and back must coincide.
    PolylineToCoordinateArrays(-72, circle.head, circle.tail, x, y, z);
    const auto plus = OffsetSplineCurve(XY, x, y, z, 0.5L, 73, PlaneXY);
    const auto minus = OffsetSplineCurve(XY, x, y, z, -0.5L, 73, PlaneXY);
    EXPECT_EQ(plus.size(), 73u);
    EXPECT_NEAR(PointDistance(plus.front(), plus.back()), 0, 1e-9);
    // The tolerance is wider than the 1e-6 of the conic test because a cubic spline only
    // approximates a circle between its vertices.
    ExpectConcentric(plus, minus, 0.5L, 1e-4);
}

TEST(OffsetCurves, ASplineWithoutConicFitStillOffsetsEveryPoint) {
    // A wave: no conic, so only the spline route can offset it.
    std::vector<Vector3> wave;
    for (int i = 0; i <= 40; ++i) wave.push_back({i * 0.25L, sinl(i * 0.25L), 0});
    Chain chain(wave);
    // An empty result is how the conic route reports that no conic fits the points.
    EXPECT_TRUE(OffsetConicCurve(chain, XY, 0.2L, false).empty());
    matrix x, y, z;
    PolylineToCoordinateArrays(41, chain.head, chain.tail, x, y, z);
    const auto offset = OffsetSplineCurve(XY, x, y, z, 0.2L, 41, PlaneXY);
    ASSERT_EQ(offset.size(), 41u);
    // The sampled sine stops at t = 0 and t = 10, so only the inner points have the curve on both
    // sides of them and the two end points are left out.
    for (size_t i = 1; i + 1 < offset.size(); ++i) {
        // The distance to the sine curve, sampled densely, is the offset.
        Extended nearest = 1e9;
        // The 4001 samples cover t from 0 to 10, the whole wave. They lie at most 0.0036 apart
        // along the curve, which puts the nearest distance wrong by only about 1e-5, far below the
        // 2e-3 allowed.
        for (int k = 0; k <= 4000; ++k) {
            const Extended t = k * 0.0025L;
            nearest = std::min(nearest, PointDistance(offset[i], {t, sinl(t), 0}));
        }
        EXPECT_NEAR(nearest, 0.2L, 2e-3) << i;
    }
}

// The evolvent from vertex 0: each point lies on the tangent at its vertex,
// behind it along the travel, 1.001 times the chord length away.
void ExpectUnrolled(const std::vector<Vector3>& circle, const std::vector<Vector3>& evolvent, Extended sweep) {
    // A closed curve yields one point more than it has vertices, so equality would be too strict;
    // the loop below looks only at the points that belong to a vertex.
    ASSERT_GE(evolvent.size(), circle.size());
    EXPECT_TRUE(PointsEqual(evolvent.front(), circle.front()));
    Extended chords = 0;
    for (size_t i = 1; i < circle.size(); ++i) {
        chords += PointDistance(circle[i - 1], circle[i]);
        const Vector3 string = evolvent[i] - circle[i];
        EXPECT_NEAR(VecLength(string), chords * 1.001L, 1e-9) << i;
        // A string at right angles to the radius runs along the tangent. The next check picks the
        // direction on it: against the last chord, so behind the vertex.
        EXPECT_NEAR(VecDot(Unit(string), Unit(circle[i] - Centre)), 0, 1e-6) << i;
        EXPECT_LT(VecDot(string, circle[i] - circle[i - 1]), 0) << i;
        // Against the involute of the true arc, within its 0.1 % allowance.
        const Extended arc = Radius * fabsl(sweep) * i / circle.size();
        EXPECT_NEAR(PointDistance(evolvent[i], Centre), sqrtl(Radius * Radius + arc * arc), 2e-3 * arc) << i;
    }
}

TEST(OffsetCurves, EvolventOfAnArcUnrollsItsLengthEitherWayRound) {
    for (Extended sweep : {Pi, -Pi}) {
        const std::vector<Vector3> points = CirclePoints(37, sweep);
        Chain arc(points);
        const auto evolvent = EvolventOfConicCurve(points.front(), arc, XY, false);
        EXPECT_EQ(evolvent.size(), 37u);
        ExpectUnrolled(points, evolvent, sweep);
    }
}

TEST(OffsetCurves, EvolventOfAClosedCircleEndsBackAtTheHead) {
    const std::vector<Vector3> points = CirclePoints(36, 2 * Pi);
    Chain circle(points);
    const auto evolvent = EvolventOfConicCurve(points.front(), circle, XY, true);
    // There are 36 vertices and one closing point. ExpectUnrolled stops at the last vertex, so the
    // closing point is checked separately below.
    ASSERT_EQ(evolvent.size(), 37u);
    ExpectUnrolled(points, evolvent, 2 * Pi);
    Extended chords = 0;
    // The modulo adds the chord from the last vertex back to the first, so the sum is the whole
    // perimeter; the string that ends at the head has that length times 1.001.
    for (size_t i = 0; i < points.size(); ++i) chords += PointDistance(points[i], points[(i + 1) % points.size()]);
    EXPECT_NEAR(PointDistance(evolvent.back(), points.front()), chords * 1.001L, 1e-9);
}

TEST(OffsetCurves, EvolventStartsAtThePickedVertexOnly) {
    const std::vector<Vector3> points = CirclePoints(37, Pi);
    Chain arc(points);
    const auto evolvent = EvolventOfConicCurve(points[10], arc, XY, false);
    // Unrolling begins at vertex 10 and the vertices before it yield nothing, which leaves 37 - 10
    // = 27 points.
    ASSERT_EQ(evolvent.size(), 27u);
    EXPECT_TRUE(PointsEqual(evolvent.front(), points[10]));
    // A start point that matches no vertex gives an empty result.
    EXPECT_TRUE(EvolventOfConicCurve({50, 50, 0}, arc, XY, false).empty());
}

TEST(OffsetCurves, SplineEvolventOfAnArcUnrollsItsLength) {
    const std::vector<Vector3> points = CirclePoints(37, Pi);
    Chain arc(points);
    matrix x, y, z;
    PolylineToCoordinateArrays(37, arc.head, arc.tail, x, y, z);
    const auto evolvent = EvolventOfSplineCurve(points.front(), x, y, z, 37, PlaneGeneral);
    ASSERT_EQ(evolvent.size(), 37u);
    // The natural spline's free ends tilt the tangent at the outer samples.
    for (size_t i = 2; i + 2 < points.size(); ++i) {
        // The divisor is 37 although the arc has 36 chords, because CirclePoints steps by sweep /
        // count.
        const Extended arcLength = Radius * Pi * i / 37;
        EXPECT_NEAR(PointDistance(evolvent[i], Centre), sqrtl(Radius * Radius + arcLength * arcLength),
                    2e-3 * arcLength + 1e-3)
            << i;
    }
}

struct PolygonCase {
    const char* name;
    std::vector<Vector3> vertices;
    bool closed;
    Extended d;
    // For an open polyline the two names only tell the sides apart. An empty inside is not
    // compared: the 4 x 2 rectangle moved inward by 1 would have height 2 - 2 * 1 = 0.
    std::vector<Vector3> outside, inside;  // the two results, in vertex order
};

// A corner is where its two moved sides meet, also at the notch of the L, where (1, 1) goes
// outward to (1.25, 1.25). A collinear vertex has two parallel sides with no single meeting point,
// so it just moves along the normal, as (1, 0) does to (1, -0.5). The head and tail cases place
// such a vertex where the closed chain wraps round. In the open case each end moves square to its
// own side: (2, 2) goes to (3, 2).
const std::vector<PolygonCase> PolygonCases = {
    {"rectangle 4 x 2", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, true, 1,
     {{-1, -1, 0}, {5, -1, 0}, {5, 3, 0}, {-1, 3, 0}}, {}},
    {"rectangle 4 x 2 by a half", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, true, 0.5L,
     {{-0.5L, -0.5L, 0}, {4.5L, -0.5L, 0}, {4.5L, 2.5L, 0}, {-0.5L, 2.5L, 0}},
     {{0.5L, 0.5L, 0}, {3.5L, 0.5L, 0}, {3.5L, 1.5L, 0}, {0.5L, 1.5L, 0}}},
    {"square clockwise", {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}, true, 0.5L,
     {{-0.5L, -0.5L, 0}, {-0.5L, 2.5L, 0}, {2.5L, 2.5L, 0}, {2.5L, -0.5L, 0}},
     {{0.5L, 0.5L, 0}, {0.5L, 1.5L, 0}, {1.5L, 1.5L, 0}, {1.5L, 0.5L, 0}}},
    {"L shape", {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}, true, 0.25L,
     {{-0.25L, -0.25L, 0}, {4.25L, -0.25L, 0}, {4.25L, 1.25L, 0}, {1.25L, 1.25L, 0}, {1.25L, 3.25L, 0},
      {-0.25L, 3.25L, 0}},
     {{0.25L, 0.25L, 0}, {3.75L, 0.25L, 0}, {3.75L, 0.75L, 0}, {0.75L, 0.75L, 0}, {0.75L, 2.75L, 0},
      {0.25L, 2.75L, 0}}},
    {"closed, collinear vertex at the head", {{1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}}, true, 0.5L,
     {{1, -0.5L, 0}, {2.5L, -0.5L, 0}, {2.5L, 2.5L, 0}, {-0.5L, 2.5L, 0}, {-0.5L, -0.5L, 0}},
     {{1, 0.5L, 0}, {1.5L, 0.5L, 0}, {1.5L, 1.5L, 0}, {0.5L, 1.5L, 0}, {0.5L, 0.5L, 0}}},
    {"closed, collinear vertex at the tail", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 1, 0}}, true, 0.5L,
     {{-0.5L, -0.5L, 0}, {2.5L, -0.5L, 0}, {2.5L, 2.5L, 0}, {-0.5L, 2.5L, 0}, {-0.5L, 1, 0}},
     {{0.5L, 0.5L, 0}, {1.5L, 0.5L, 0}, {1.5L, 1.5L, 0}, {0.5L, 1.5L, 0}, {0.5L, 1, 0}}},
    {"open polyline ends on the last perpendicular", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, false, 1,
     {{0, -1, 0}, {3, -1, 0}, {3, 2, 0}}, {{0, 1, 0}, {1, 1, 0}, {1, 2, 0}}},
};

void ExpectCorners(const std::vector<Vector3>& got, const std::vector<Vector3>& expected, const char* name) {
    // Stopping here on a wrong count keeps the index into expected within range.
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (size_t i = 0; i < got.size(); ++i) {
        // Dividing by the zero determinant of two collinear sides would show up here as an
        // infinite or undefined x.
        EXPECT_TRUE(std::isfinite(static_cast<double>(got[i].x))) << name;
        EXPECT_NEAR(PointDistance(got[i], expected[i]), 0, 1e-9) << name << " corner " << i;
    }
}

TEST(OffsetCurves, ParallelPolygonsMeetAtTheMovedSidesCorners) {
    for (const PolygonCase& c : PolygonCases) {
        Chain chain(c.vertices);
        const auto plus = ParallelPolygon({chain.head, chain.tail}, XY, c.d, c.closed);
        const auto minus = ParallelPolygon({chain.head, chain.tail}, XY, -c.d, c.closed);
        ASSERT_FALSE(plus.empty()) << c.name;
        // Which sign goes outward depends on the direction of the vertices, so the first corner
        // decides, and the other result is held to the other list. If plus matches neither list,
        // the comparison below fails.
        const bool plusOutside = PointDistance(plus.front(), c.outside.front()) < 1e-6;
        ExpectCorners(plusOutside ? plus : minus, c.outside, c.name);
        if (!c.inside.empty()) ExpectCorners(plusOutside ? minus : plus, c.inside, c.name);
    }
}

TEST(OffsetCurves, CornersCloserThanTheMergeDistanceBecomeOne) {
    // A 0.02 step between two long sides: its two corners merge.
    Chain chain({{0, 0, 0}, {2, 0, 0}, {2, 0.02L, 0}, {4, 0.02L, 0}});
    // Moved by 1, the two corners of the step are still only 0.02 apart, so four vertices give
    // three corners.
    const auto result = ParallelPolygon({chain.head, chain.tail}, XY, 1, false);
    EXPECT_EQ(result.size(), 3u);
}

}  // namespace
}  // namespace kiv
