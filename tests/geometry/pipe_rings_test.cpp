/*
 * Checks the rings of points that form a pipe around a guide, on straight guides through
 * BuildRingAroundLinePoint and on bent ones through BuildRingAroundCurvePoint. The curve builder
 * keeps state between calls, so the CurveRings helper resets it and then asks for the samples in
 * rising order. The expected values come from plain geometry: a ring is a circle on a straight
 * guide or at a free end, and at a corner it is the mitre section shared by both adjoining pieces.
 */
#include "geometry/pipe_rings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/linear_solver.h"
#include "core/list.h"
#include "core/point_lists.h"
#include "support/model_fixture.h"
#include "support/point_chain.h"

namespace kiv {
namespace {

using Chain = test::PointChain;

// The curve builder reads its guide as three parallel coordinate arrays, so element i of each
// belongs to the same sample.
struct Arrays {
    matrix x, y, z;
    explicit Arrays(const std::vector<Vector3>& points) {
        for (const Vector3& p : points) {
            x.push_back(p.x);
            y.push_back(p.y);
            z.push_back(p.z);
        }
    }
};

// Distance of P from the line through A and B.
Extended DistanceFromLine(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 c;
    // The cross product is the area of the parallelogram over A to B, and dividing by that base
    // leaves the height. A and B must differ, or this divides by zero.
    VecCross(p - a, b - a, c);
    return VecLength(c) / VecLength(b - a);
}

// The rings of a plane guide, one per sample, built in order.
std::vector<std::vector<Vector3>> CurveRings(const std::vector<Vector3>& guide, int count, bool convex, bool closed,
                                             Extended r) {
    const Arrays a(guide);
    // Without the reset a ring could take over the orientation left by the guide built before it.
    ResetCurveRingState();
    std::vector<std::vector<Vector3>> rings;
    // A closed guide repeats its first point at the end, and that copy gets no ring: the square
    // below has 5 points and 4 rings.
    const int samples = static_cast<int>(guide.size()) - (closed ? 1 : 0);
    for (int k = 0; k < samples; ++k) {
        Chain ring;
        BuildRingAroundCurvePoint(k, count, Vector3{}, ring, a.x, a.y, a.z, convex, closed, r);
        rings.push_back(ring.Points());
    }
    return rings;
}

using PipeRings = test::ModelTest;

TEST_F(PipeRings, AngleBisector) {
    // The arms have lengths 1 and 3, yet the result is the even diagonal: each arm counts by
    // direction only. Summing the raw arms would lean toward (1, 3).
    const Vector3 d = AngleBisectorDirection({1, 0, 0}, {0, 0, 0}, {0, 3, 0});
    EXPECT_NEAR(static_cast<double>(d.x), std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(static_cast<double>(d.y), std::sqrt(0.5), 1e-15);
    EXPECT_EQ(d.z, 0);
    // A straight angle has no bisector, and neither has an arm of no length.
    const Vector3 straight = AngleBisectorDirection({-1, 0, 0}, {0, 0, 0}, {2, 0, 0});
    // The unit arms (-1, 0, 0) and (1, 0, 0) cancel, and the zero vector is the answer that
    // callers have to expect.
    EXPECT_EQ(VecLength(straight), 0);
    EXPECT_EQ(VecLength(AngleBisectorDirection({0, 0, 0}, {0, 0, 0}, {2, 0, 0})), 0);
}

TEST_F(PipeRings, AStraightGuideGetsEqualCirclesTurnedAboutIt) {
    // Five collinear samples along (1, 2, 2)/3.
    std::vector<Vector3> samples;
    for (int i = 0; i < 5; ++i) samples.push_back({1.0L + i, 2.0L * i, 2.0L * i});
    Chain guide(samples);
    const Vector3 axis = {1.0L / 3, 2.0L / 3, 2.0L / 3};
    // The dot product with the axis is (2 - 4 + 2) / 9 = 0, and the length is 1.
    const Vector3 d = {2.0L / 3, -2.0L / 3, 1.0L / 3};  // normal to the axis
    std::vector<Vector3> first;
    for (int a = 0; a < 5; ++a) {
        Chain ring;
        BuildRingAroundLinePoint(a, 12, d, ring, guide, 1);
        const std::vector<Vector3> points = ring.Points();
        ASSERT_EQ(points.size(), 12u) << a;
        for (size_t k = 0; k < points.size(); ++k) {
            const Vector3 off = points[k] - samples[static_cast<size_t>(a)];
            EXPECT_NEAR(static_cast<double>(VecLength(off)), 1, 1e-15) << a << " " << k;
            EXPECT_NEAR(static_cast<double>(VecDot(off, axis)), 0, 1e-15) << a << " " << k;
            // Every ring is the first one moved along the guide.
            if (a == 0) first.push_back(off);
            else EXPECT_NEAR(static_cast<double>(PointDistance(off, first[k])), 0, 1e-15) << a << " " << k;
        }
        // The points run right-handed about the guide, 30 degrees apart.
        Vector3 turn;
        VecCross(points[0] - samples[static_cast<size_t>(a)], points[1] - samples[static_cast<size_t>(a)],
                 turn);
        // Two unit vectors 30 degrees apart have a cross product of length sin 30 = 0.5; the
        // positive sign along the axis fixes the sense of rotation.
        EXPECT_NEAR(static_cast<double>(VecDot(turn, axis)), 0.5, 1e-15);
    }
    Chain none;
    // With radius 0 nothing is appended and the chain stays empty.
    BuildRingAroundLinePoint(2, 12, d, none, guide, 0);
    EXPECT_EQ(none.head, nullptr);
}

TEST_F(PipeRings, ARightAngledCornerGivesAnEllipseInTheBisectingPlane) {
    const std::vector<Vector3> guide = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    const std::vector<std::vector<Vector3>> rings = CurveRings(guide, 16, false, false, 0.5L);
    ASSERT_EQ(rings.size(), 3u);
    Extended nearest = 10, farthest = 0;
    for (const Vector3& p : rings[1]) {
        // The section of both straight pieces: at the radius from both chord lines.
        EXPECT_NEAR(static_cast<double>(DistanceFromLine(p, guide[0], guide[1])), 0.5, 1e-15);
        EXPECT_NEAR(static_cast<double>(DistanceFromLine(p, guide[1], guide[2])), 0.5, 1e-15);
        // In the plane x + y = 4 that bisects the corner.
        EXPECT_NEAR(static_cast<double>(p.x - 2 + p.y), 0, 1e-15);
        const Extended distance = PointDistance(p, guide[1]);
        nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
    // A tube of radius 0.5 cut at 45 degrees has half axes 0.5 along z and 0.5 / cos 45 = 0.707 in
    // the plane of the guide. The 16 points include both axes, so the extremes are met exactly.
    EXPECT_NEAR(static_cast<double>(nearest), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(farthest), 0.5 * std::sqrt(2.0), 1e-15);
    // The end rings are circles normal to the end chords.
    for (const Vector3& p : rings[0]) {
        EXPECT_NEAR(static_cast<double>(PointDistance(p, guide[0])), 0.5, 1e-15);
        EXPECT_NEAR(static_cast<double>(p.x), 0, 1e-15);
    }
    for (const Vector3& p : rings[2]) {
        EXPECT_NEAR(static_cast<double>(PointDistance(p, guide[2])), 0.5, 1e-15);
        EXPECT_NEAR(static_cast<double>(p.y), 2, 1e-15);
    }
}

TEST_F(PipeRings, AClosedSquareStartsWithTheRingBetweenItsLastAndFirstSide) {
    const std::vector<Vector3> square = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}};
    const std::vector<std::vector<Vector3>> rings = CurveRings(square, 8, true, true, 0.25L);
    ASSERT_EQ(rings.size(), 4u);
    for (size_t a = 0; a < rings.size(); ++a) {
        ASSERT_EQ(rings[a].size(), 8u);
        // For ring 0 the previous corner is square[3], since square[4] is only the copy of
        // square[0]. At the other end square[a + 1] uses that copy, so no wrap is needed.
        const Vector3& before = square[a == 0 ? 3 : a - 1];
        for (const Vector3& p : rings[a]) {
            EXPECT_NEAR(static_cast<double>(DistanceFromLine(p, before, square[a])), 0.25, 1e-15) << a;
            EXPECT_NEAR(static_cast<double>(DistanceFromLine(p, square[a], square[a + 1])), 0.25, 1e-15) << a;
        }
    }
}

TEST_F(PipeRings, RingsOfAWavyGuideKeepOneOrientation) {
    // Turns left, then right: the computed frames would flip halfway.
    std::vector<Vector3> wave;
    // The samples run from x = 0 to 6, and the sine changes its direction of bend near Pi, about
    // halfway.
    for (int i = 0; i <= 12; ++i) wave.push_back({0.5L * i, sinl(i * 0.5L), 0});
    const int count = 8;
    const std::vector<std::vector<Vector3>> rings = CurveRings(wave, count, false, false, 0.1L);
    ASSERT_EQ(rings.size(), wave.size());
    for (size_t a = 1; a < rings.size(); ++a) {
        // Point 0 lies off the guide in the plane, point 2 a quarter turn on.
        const Vector3 g0 = rings[a - 1][0] - wave[a - 1], g1 = rings[a][0] - wave[a];
        const Vector3 h0 = rings[a - 1][2] - wave[a - 1], h1 = rings[a][2] - wave[a];
        // Both dot products are needed: a ring mirrored in only one of its two directions would
        // pass the other. A flipped frame turns the sign negative, while a small turn between
        // neighbours keeps it positive.
        EXPECT_GT(VecDot(g0, g1), 0) << a;
        EXPECT_GT(VecDot(h0, h1), 0) << a;
        EXPECT_NEAR(static_cast<double>(fabsl(h1.z)), 0.1, 1e-15) << a;
    }
}

TEST_F(PipeRings, TooFewSamplesOrAnIndexOffTheGuideGiveNoRing) {
    const Arrays two({{0, 0, 0}, {1, 0, 0}});
    const Arrays three({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // In the last case the guide counts as closed, so its third point is taken as the repeated
    // start and only samples 0 and 1 remain. The guide member is a reference, so the arrays must
    // outlive the table.
    const struct {
        const Arrays& guide;
        int a;
        bool closed;
    } cases[] = {{two, 0, false}, {three, 3, false}, {three, -1, false}, {three, 2, true}};
    for (const auto& c : cases) {
        Chain ring;
        BuildRingAroundCurvePoint(c.a, 6, Vector3{}, ring, c.guide.x, c.guide.y, c.guide.z, false,
                                  c.closed, 1);
        EXPECT_EQ(ring.head, nullptr) << c.a;
    }
}

}  // namespace
}  // namespace kiv
