// The line and plane constructions against answers known from elementary
// geometry: feet of perpendiculars, distances, angles, and where patches lie.

#include "kernel/line_plane_constructions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kiv {
namespace {

// Absolute tolerance, used for lengths in model units and for coordinates alike; the figures here
// are of the order 1 to 10, so rounding stays far below it.
constexpr Extended Tight = 1e-9L;

bool Near(const Vector3& p, const Vector3& q) { return PointDistance(p, q) < Tight; }
// The plane holds the points with normal · p = d, so with a unit normal d is the height z itself.
Plane PlaneZ(Extended z) { return {{0, 0, 1}, z}; }
// The result lies between 0 and 180 and has no sign, so it cannot tell a left turn from a right
// one. Neither vector may be zero, since their lengths divide.
Extended AngleDeg(const Vector3& u, const Vector3& v) {
    return acosl(VecDot(u, v) / (VecLength(u) * VecLength(v))) * RadToDeg;
}
Vector3 Direction(const Segment3& s) { return s.end - s.start; }

TEST(LinePlaneConstructions, ALineMeetsAPlaneUnlessParallel) {
    Vector3 meet;
    // The meeting point is twice (1, 1, 1), so the line is not cut off at the second argument.
    ASSERT_TRUE(IntersectLinePlane({0, 0, 0}, {1, 1, 1}, PlaneZ(2), meet));
    EXPECT_TRUE(Near(meet, {2, 2, 2}));
    EXPECT_FALSE(IntersectLinePlane({0, 0, 0}, {1, 0, 0}, PlaneZ(2), meet));
}

TEST(LinePlaneConstructions, TwoPlanesMeetInASegmentOfTheModelsSize) {
    const Plane z0 = PlaneZ(0), x1{{1, 0, 0}, 1};
    struct Case {
        Extended diagonal, length;
    };
    // The length does not simply scale with the diagonal: 8 and 4 both give 2, while 20 gives 10.
    for (const Case c : {Case{8, 2}, Case{4, 2}, Case{20, 10}}) {
        Segment3 s;
        ASSERT_TRUE(IntersectPlanes(z0, x1, c.diagonal, s));
        // The common line is x = 1, z = 0. Both ends are tested against both planes, which leaves
        // their position along y open.
        for (const Vector3& end : {s.start, s.end}) {
            EXPECT_NEAR(PointPlaneDistance(end, z0), 0, Tight);
            EXPECT_NEAR(PointPlaneDistance(end, x1), 0, Tight);
        }
        EXPECT_NEAR(PointDistance(s.start, s.end), c.length, Tight) << c.diagonal;
    }
    Segment3 s;
    EXPECT_FALSE(IntersectPlanes(z0, PlaneZ(3), 8, s));
}

TEST(LinePlaneConstructions, PerpendicularToAPlaneEndsAtTheFootOrFiveAlongTheNormal) {
    Segment3 s = PerpendicularToPlane({1, 2, 3}, PlaneZ(1));
    EXPECT_TRUE(Near(s.end, {1, 2, 1}));
    // The point lies in the plane, so the foot would coincide with it and the segment would have
    // no length; the fixed length 5 takes its place.
    s = PerpendicularToPlane({1, 2, 1}, PlaneZ(1));
    EXPECT_NEAR(PointDistance(s.start, s.end), 5, Tight);
    // The product a * (180 - a) vanishes at 0 and at 180 degrees, so the segment may run along the
    // normal or against it.
    EXPECT_NEAR(AngleDeg(Direction(s), {0, 0, 1}) * (180 - AngleDeg(Direction(s), {0, 0, 1})), 0, 1e-6);
}

TEST(LinePlaneConstructions, ParallelThroughAPointKeepsTheSegmentsDirectionAndLength) {
    Segment3 s;
    ASSERT_TRUE(ParallelToLine({0, 1, 0}, {0, 0, 0}, {3, 0, 0}, s));
    EXPECT_TRUE(Near(s.start, {0, 1, 0}));
    EXPECT_TRUE(Near(s.end, {3, 1, 0}));
    // (7, 0, 0) is beyond the segment's end but on its line, so the parallel would fall onto the
    // line itself and is refused.
    EXPECT_FALSE(ParallelToLine({7, 0, 0}, {0, 0, 0}, {3, 0, 0}, s));
}

TEST(LinePlaneConstructions, ParallelsAtDistanceLieInTheConstructionPlaneOnBothSides) {
    // A negative distance must give the same pair. The smaller and larger y are compared because
    // the test does not fix which side comes first.
    for (const Extended d : {2.0L, -2.0L}) {
        std::array<Segment3, 2> s;
        ASSERT_TRUE(ParallelsAtDistance({0, 0, 0}, {4, 0, 0}, PlaneZ(0), d, s));
        const Extended y1 = s[0].start.y, y2 = s[1].start.y;
        EXPECT_NEAR(std::min(y1, y2), -2, Tight);
        EXPECT_NEAR(std::max(y1, y2), 2, Tight);
        for (const Segment3& part : s) {
            EXPECT_NEAR(part.start.x, 0, Tight);
            EXPECT_TRUE(Near(Direction(part), {4, 0, 0}));
            EXPECT_NEAR(part.start.z, 0, Tight);
        }
    }
    std::array<Segment3, 2> s;
    // The segment climbs from z = 0 to z = 1 and so leaves the construction plane, where its
    // parallels would have to lie.
    EXPECT_FALSE(ParallelsAtDistance({0, 0, 0}, {4, 0, 1}, PlaneZ(0), 2, s));
}

TEST(LinePlaneConstructions, SegmentBisectorCrossesTheMidpointAtRightAnglesWithTheSegmentsLength) {
    Segment3 s;
    ASSERT_TRUE(SegmentBisector({0, 0, 0}, {4, 0, 0}, PlaneZ(0), s));
    EXPECT_TRUE(Near(Midpoint(s.start, s.end), {2, 0, 0}));
    EXPECT_NEAR(PointDistance(s.start, s.end), 4, Tight);
    EXPECT_NEAR(AngleDeg(Direction(s), {1, 0, 0}), 90, 1e-9);
    EXPECT_NEAR(s.start.z, 0, Tight);
    // One end off the construction plane is enough for a refusal.
    EXPECT_FALSE(SegmentBisector({0, 0, 1}, {4, 0, 0}, PlaneZ(0), s));
}

TEST(LinePlaneConstructions, PerpendicularToALineEndsAtTheFoot) {
    Segment3 s;
    ASSERT_TRUE(PerpendicularToLine({1, 3, 0}, {0, 0, 0}, {4, 0, 0}, s));
    EXPECT_TRUE(Near(s.end, {1, 0, 0}));
    // (9, 0, 0) lies on the extended line, where the foot is the point itself and no direction is
    // left.
    EXPECT_FALSE(PerpendicularToLine({9, 0, 0}, {0, 0, 0}, {4, 0, 0}, s));
    // A point on the line takes the direction of a further point off the line.
    ASSERT_TRUE(PerpendicularToLineTowards({1, 0, 0}, {0, 0, 0}, {4, 0, 0}, {7, 0, 5}, s));
    EXPECT_TRUE(Near(s.end, {1, 0, 5}));
    EXPECT_FALSE(PerpendicularToLineTowards({1, 0, 0}, {0, 0, 0}, {4, 0, 0}, {6, 0, 0}, s));
}

TEST(LinePlaneConstructions, BisectorsOfLinesAtSixtyDegreesHalveTheAngles) {
    std::vector<Segment3> s;
    // Length 2 at 60 degrees to the x axis, as long as the first segment, so the first bisector is
    // the plain sum of the two direction vectors.
    const Vector3 w{cosl(60 * DegToRad) * 2, sinl(60 * DegToRad) * 2, 0};
    ASSERT_EQ(AngleBisectors({-1, 0, 0}, {1, 0, 0}, {0, 0, 0}, w, s), BisectorCase::Crossing);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(Near(s[0].start, {0, 0, 0}));
    const Vector3 g1 = Direction(s[0]), g2 = Direction(s[1]);
    EXPECT_NEAR(AngleDeg(g1, {1, 0, 0}), 30, 1e-9);
    EXPECT_NEAR(AngleDeg(g1, w), 30, 1e-9);
    EXPECT_NEAR(AngleDeg(g1, g2), 90, 1e-9);
    EXPECT_NEAR(VecLength(g1), 2 * sqrtl(3), Tight);  // (|u| + |w|)/2 times 2·cos 30°
}

TEST(LinePlaneConstructions, BisectorOfParallelLinesIsTheMiddleParallel) {
    std::vector<Segment3> s;
    ASSERT_EQ(AngleBisectors({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {4, 2, 0}, s), BisectorCase::Parallel);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(Near(s[0].start, {0, 1, 0}));
    // The ends are averaged in pairs: (2, 0, 0) and (4, 2, 0) give (3, 1, 0), so lengths 2 and 4
    // yield 3.
    EXPECT_TRUE(Near(s[0].end, {3, 1, 0}));
    // The two segments do not touch, yet they lie on one line, and it is the lines that are
    // compared.
    EXPECT_EQ(AngleBisectors({0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {5, 0, 0}, s), BisectorCase::Identical);
    EXPECT_EQ(AngleBisectors({0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {0, 2, 1}, s), BisectorCase::Skew);
    // The segment found for the parallel lines must be gone, so a caller may reuse the vector
    // after a case without a bisector.
    EXPECT_TRUE(s.empty());
}

TEST(LinePlaneConstructions, CommonPerpendicularOfSkewLinesJoinsTheirNearestPoints) {
    Segment3 s;
    ASSERT_TRUE(CommonPerpendicularSegment({0, 0, 0}, {1, 0, 0}, {2, 0, 3}, {2, 1, 3}, s));
    // The start lies on the first line and the end on the second. x = 2 is past the given point
    // (1, 0, 0), so the lines count as unbounded.
    EXPECT_TRUE(Near(s.start, {2, 0, 0}));
    EXPECT_TRUE(Near(s.end, {2, 0, 3}));
    // Skew at a slant: the length is the distance |(C - A)·(u × w)| / |u × w|.
    const Vector3 a{1, 2, 0}, b{3, 3, 1}, c{0, -1, 4}, d{1, 2, 2};
    ASSERT_TRUE(CommonPerpendicularSegment(a, b, c, d, s));
    // Here n = (-5, 5, 5) and (c - a) · n = 10, so the expected length is 10 / sqrt(75), about
    // 1.155.
    const Vector3 n = Cross(b - a, d - c);
    EXPECT_NEAR(PointDistance(s.start, s.end), fabsl(VecDot(c - a, n)) / VecLength(n), 1e-9);
    EXPECT_NEAR(VecDot(Direction(s), b - a), 0, 1e-9);
    EXPECT_NEAR(VecDot(Direction(s), d - c), 0, 1e-9);
    EXPECT_FALSE(CommonPerpendicularSegment({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, s));
    // These lines meet at (2, 0, 0), where a common perpendicular would have no length; the pair
    // before is parallel and has no single nearest place.
    EXPECT_FALSE(CommonPerpendicularSegment({0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, s));
}

// Every corner in the plane, sides of the given lengths, the inner point at the centre.
void ExpectRectangle(const PlanePatch& patch, const Plane& plane, Extended side1, Extended side2) {
    for (const Vector3& c : patch.corners) EXPECT_NEAR(PointPlaneDistance(c, plane), 0, 1e-9);
    // The order of the two sides matters: side1 belongs to corners 0 and 1, side2 to corners 1 and
    // 2.
    EXPECT_NEAR(PointDistance(patch.corners[0], patch.corners[1]), side1, 1e-9);
    EXPECT_NEAR(PointDistance(patch.corners[1], patch.corners[2]), side2, 1e-9);
    EXPECT_NEAR(PointDistance(patch.corners[2], patch.corners[3]), side1, 1e-9);
    EXPECT_NEAR(AngleDeg(patch.corners[1] - patch.corners[0], patch.corners[2] - patch.corners[1]), 90, 1e-9);
    EXPECT_TRUE(Near(patch.inner, Midpoint(patch.corners[0], patch.corners[2])));
}

TEST(LinePlaneConstructions, NormalPlaneThroughAPointIsNormalToTheLineAndReachesPastIt) {
    const Plane x0{{1, 0, 0}, 0};
    // The point is 3 from the line, which sets both sides: 3, and 2.2 * 3 = 6.6.
    PlanePatch patch = NormalPlaneThroughPoint({0, 3, 0}, {0, 0, 0}, {2, 0, 0});
    ExpectRectangle(patch, x0, 3, 6.6L);
    // The long side runs from 0.3 behind the point to 3.3 past the line.
    Extended yMin = 1e9, yMax = -1e9;
    for (const Vector3& c : patch.corners) yMin = std::min(yMin, c.y), yMax = std::max(yMax, c.y);
    EXPECT_NEAR(yMax, 3.3L, 1e-9);
    EXPECT_NEAR(yMin, -3.3L, 1e-9);
    // A point on the line: the size of the segment instead.
    patch = NormalPlaneThroughPoint({0, 0, 0}, {0, 0, 0}, {2, 0, 0});
    // With distance 0 the segment's length 2 takes over in the same proportion: 2, and 2.2 * 2 =
    // 4.4.
    ExpectRectangle(patch, x0, 2, 4.4L);
}

TEST(LinePlaneConstructions, NormalPlaneThroughALineHasTheLineAndTheNormalAsDiagonals) {
    PlanePatch patch;
    ASSERT_TRUE(NormalPlaneThroughLine({0, 0, 0}, {2, 0, 0}, PlaneZ(0), patch));
    EXPECT_TRUE(Near(patch.corners[0], {0, 0, 0}));
    // The midpoint (1, 0, 0) moved along the normal by half the line's length, 1; corner 3 goes
    // the other way, so both diagonals are 2 long.
    EXPECT_TRUE(Near(patch.corners[1], {1, 0, 1}));
    EXPECT_TRUE(Near(patch.corners[2], {2, 0, 0}));
    EXPECT_TRUE(Near(patch.corners[3], {1, 0, -1}));
    EXPECT_TRUE(Near(patch.inner, {1, 0, 0}));
    // A line along the normal spans no plane with it.
    EXPECT_FALSE(NormalPlaneThroughLine({0, 0, 0}, {0, 0, 2}, PlaneZ(0), patch));
}

TEST(LinePlaneConstructions, SymmetryPlaneIsASquareOnTheMidpoint) {
    const PlanePatch patch = SymmetryPlane({0, 0, 0}, {0, 0, 4});
    ExpectRectangle(patch, PlaneZ(2), 4, 4);
    EXPECT_TRUE(Near(patch.inner, {0, 0, 2}));
}

TEST(LinePlaneConstructions, ParallelPlaneThroughAPointHasTheDistanceAsHalfDiagonal) {
    PlanePatch patch;
    ASSERT_TRUE(ParallelPlaneThroughPoint({1, 1, 3}, PlaneZ(0), patch));
    // The distance 3 is half the diagonal, so each side is 3 * sqrt(2), about 4.24. A point in the
    // plane, as below, would shrink the patch to nothing.
    ExpectRectangle(patch, PlaneZ(3), 3 * sqrtl(2), 3 * sqrtl(2));
    EXPECT_TRUE(Near(patch.inner, {1, 1, 3}));
    EXPECT_FALSE(ParallelPlaneThroughPoint({1, 1, 0}, PlaneZ(0), patch));
}

TEST(LinePlaneConstructions, ParallelPlanesAtDistanceStandOverTheModelsCentre) {
    const std::array<PlanePatch, 2> patches = ParallelPlanesAtDistance({5, 5, 5}, PlaneZ(1), 2);
    // The first patch lies on the side the normal points to, at z = 1 + 2, the second at z = 1 -
    // 2.
    ExpectRectangle(patches[0], PlaneZ(3), 2 * sqrtl(2), 2 * sqrtl(2));
    ExpectRectangle(patches[1], PlaneZ(-1), 2 * sqrtl(2), 2 * sqrtl(2));
    // The model's centre is dropped along the normal onto the patch's plane, so only its z
    // changes.
    EXPECT_TRUE(Near(patches[0].inner, {5, 5, 3}));
}

// Whether segments pq and rs of the plane z = 0 cross at an inner point of both.
bool SidesCross(const Vector3& p, const Vector3& q, const Vector3& r, const Vector3& s) {
    auto side = [](const Vector3& a, const Vector3& b, const Vector3& c) {
        // Twice the signed area of the triangle abc: positive when c lies left of the line from a
        // to b, zero when on it.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    // Each segment must have the other's ends strictly on opposite sides, so merely touching does
    // not count. For (0, 0)-(2, 2) and (0, 2)-(2, 0) both products are 4 * -4 = -16.
    return side(p, q, r) * side(p, q, s) < 0 && side(r, s, p) * side(r, s, q) < 0;
}

TEST(LinePlaneConstructions, FacesOfTwoEdgesNeverCrossThemselves) {
    struct Case {
        const char* name;
        std::array<Vector3, 4> points;
        size_t vertices;
    };
    // Points 0 and 1 are the first edge, 2 and 3 the second. Joined as given, the first case would
    // cross itself, since (4, 0) to (0, 2) cuts (4, 2) to (0, 0). A shared end leaves three
    // vertices, and crossing edges give no face.
    const Case cases[] = {
        {"parallel, same way", {{{0, 0, 0}, {4, 0, 0}, {0, 2, 0}, {4, 2, 0}}}, 4},
        {"parallel, opposite", {{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}}, 4},
        {"meeting beyond both", {{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 3, 0}}}, 4},
        {"meeting before one", {{{0, 0, 0}, {2, 0, 0}, {3.5L, 1, 0}, {3, 3, 0}}}, 4},
        {"shared end", {{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 0, 0}}}, 3},
        {"crossing", {{{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}}}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Vector3> v = FaceVerticesOfPlanePick(c.points, true);
        ASSERT_EQ(v.size(), c.vertices) << c.name;
        if (v.size() == 4) {
            // Only the two pairs of opposite sides need testing, because neighbouring sides share
            // a corner.
            EXPECT_FALSE(SidesCross(v[0], v[1], v[2], v[3])) << c.name;
            EXPECT_FALSE(SidesCross(v[1], v[2], v[3], v[0])) << c.name;
        }
    }
    const std::array<Vector3, 4> three{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {}}};
    // With false the points are three single picks, and the empty fourth entry must not become a
    // vertex.
    EXPECT_EQ(FaceVerticesOfPlanePick(three, false).size(), 3u);
}

}  // namespace
}  // namespace kiv
