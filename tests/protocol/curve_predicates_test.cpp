/*
 * Exercises the predicates on point chains and the builders of pipe rings with small curves whose
 * answers can be worked out by hand. Most tests turn a table row into a chain, call the function
 * and compare the status, the output arguments and the error text. The ring tests check radius,
 * plane and point count through one shared helper. The fixture installs a headless user interface
 * and resets the pipe ring state, because a ring that finds no frame of its own takes over the one
 * left by the ring before.
 */
#include "protocol/curve_predicates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "platform/failure_window.h"
#include "platform/headless_ui.h"
#include "support/model_fixture.h"
#include "support/recording_tell.h"
#include "support/point_chain.h"

namespace kiv {
namespace {

using Chain = test::PointChain;

// A ring built by a test, freed with it.
using Ring = test::PointChain;

struct Arrays {
    matrix x, y, z;
    void Add(const Vector3& p) {
        x.push_back(p.x);
        y.push_back(p.y);
        z.push_back(p.z);
    }
    CoordinateArrays View() const { return {x, y, z}; }
};

bool Finite(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Every ring point at distance r from the centre, in the plane normal to the tangent.
void ExpectRingAbout(const std::vector<Vector3>& ring, const Vector3& centre, const Vector3& tangent, Extended r,
                     size_t count, const std::string& what) {
    ASSERT_EQ(ring.size(), count) << what;
    // The tangent need not be a unit vector: dividing by its length turns the dot product into a
    // distance from the plane, so (3, 1, 0) serves as it stands. A zero tangent would give 0/0 and
    // fail the check.
    const Extended t = VecLength(tangent);
    for (const Vector3& p : ring) {
        ASSERT_TRUE(Finite(p)) << what;
        EXPECT_NEAR(double(PointDistance(p, centre)), double(r), 1e-12) << what;
        EXPECT_NEAR(double(VecDot(p - centre, tangent) / t), 0, 1e-12) << what;
    }
}

class CurvePredicates : public test::ModelTest {
protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        setUi(&ui_);
        // The last frame is kept outside the rings, so without this reset a test could start from
        // a direction left by another.
        ResetPipeRingState();
    }
    void TearDown() override {
        // Detached first, because ui_ is a member and is destroyed with the fixture while the
        // registered pointer would live on.
        setUi(nullptr);
        test::ModelTest::TearDown();
    }
    HeadlessUi ui_;
};

// ---------------------------------------------------------------- the z axis

TEST_F(CurvePredicates, PolylineCrossesAxis) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        bool crosses;
    };
    // Touching the axis with an end point does not count as crossing, an inner vertex on it does.
    // In the fourth row the segment from (1, 1, 0) to (-1, -1, 1) has x = y = 0 halfway; in the
    // seventh y stays 1, so x = 0 alone is not enough.
    const Case cases[] = {
        {"starts on the axis and leaves it", {{0, 0, 0}, {1, 0, 1}, {2, 0, 3}}, false},
        {"ends on the axis", {{2, 0, 0}, {1, 0, 1}, {0, 0, 3}}, false},
        {"one segment from axis to axis", {{0, 0, 0}, {0, 0, 3}}, false},
        {"passes through between two points", {{1, 1, 0}, {-1, -1, 1}, {-2, -2, 2}}, true},
        {"through in its only segment", {{1, 0, 0}, {-1, 0, 0}}, true},
        {"inner vertex on the axis", {{1, 0, 0}, {0, 0, 1}, {-1, 0, 2}}, true},
        {"passes beside the axis", {{1, 1, 0}, {-1, 1, 1}}, false},
        {"parallel to the axis", {{1, 0, 0}, {1, 0, 5}}, false},
        {"single point on the axis", {{0, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        Chain chain(c.points);
        EXPECT_EQ(PolylineCrossesAxis(chain), c.crosses) << c.what;
    }
}

TEST_F(CurvePredicates, TouchesAxisAndConstantZ) {
    // The inner vertex lies about 0.0000014 from the axis and counts as on it, while 0.0001 is too
    // far.
    Chain touching{{1, 0, 0}, {0.000001L, -0.000001L, 4}, {1, 1, 1}};
    Chain apart{{1, 0, 0}, {0.0001L, 0, 4}};
    EXPECT_TRUE(PolylineTouchesAxis(touching));
    EXPECT_FALSE(PolylineTouchesAxis(apart));

    // Heights 0.000009 above and below the first point still pass as constant, though those two
    // differ by 0.000018. A stray of 0.0001 does not pass.
    Chain flat{{1, 0, 2}, {5, 3, 2.000009L}, {0, 0, 1.999991L}};
    Chain notFlat{{1, 0, 2}, {5, 3, 2}, {0, 0, 2.0001L}};
    EXPECT_TRUE(PolylineHasConstantZ(flat));
    EXPECT_FALSE(PolylineHasConstantZ(notFlat));
}

// ---------------------------------------------------------------- plane meetings

TEST_F(CurvePredicates, PlaneMeetsPolyline) {
    // Segments are numbered from 1, so segment k of this chain runs from x = k - 1 to x = k.
    Chain line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    struct Case {
        Extended x;
        bool found;
        int32_t segment;
    };
    // A plane through an inner vertex belongs to two segments and the earlier is reported, as x =
    // 2 gives 2 and not 3. Both ends of the chain count as met. On a miss the segment number is
    // still written, as that of the last segment, 4.
    const Case cases[] = {{2.5L, true, 3}, {2, true, 2}, {0, true, 1}, {4, true, 4}, {4.5L, false, 4}, {-1, false, 4}};
    for (const Case& c : cases) {
        int32_t segment = -1;
        Vector3 x{9, 9, 9};
        bool notFound = false;
        PlaneMeetsPolyline(line, {c.x, 5, 5}, {1, 0, 0}, segment, x, notFound);
        EXPECT_EQ(!notFound, c.found) << double(c.x);
        EXPECT_EQ(segment, c.segment) << double(c.x);
        if (c.found) {
            EXPECT_TRUE(PointsEqual(x, {c.x, 0, 0})) << double(c.x);
        }
    }
    // A plane that holds a segment is parallel to it, not met by it.
    int32_t segment = 0;
    Vector3 x;
    bool notFound = false;
    PlaneMeetsPolyline(line, {0, 0, 0}, {0, 0, 1}, segment, x, notFound);
    EXPECT_TRUE(notFound);
}

TEST_F(CurvePredicates, PlaneMeetsPolylineNearIndex) {
    // The plane x = 0.5 meets the zig-zag chains only in the segments named.
    auto chainWithXs = [](std::vector<Extended> xs) {
        std::vector<Vector3> points;
        // The index serves as y, so a hit halfway along segment k has y = k - 0.5, and the point
        // found shows which segment it came from.
        for (size_t i = 0; i < xs.size(); ++i) points.push_back({xs[i], Extended(i), 0});
        return points;
    };
    const std::vector<Vector3> meets2and7 = chainWithXs({2, 1, 0, -1, -2, -1, 0, 1});
    const std::vector<Vector3> meets3and7 = chainWithXs({2, 1.5L, 1, 0, -1, -1, 0, 1});
    const std::vector<Vector3> meets1and7 = chainWithXs({1, 0, -1, -1, -2, -1, 0, 1});
    struct Case {
        const char* what;
        const std::vector<Vector3>& points;
        int32_t previous, chosen;
    };
    // Distance is counted in segment numbers. With 5 before, segment 2 is 3 away and segment 7
    // only 2, so 7 is chosen; 3 and 7 are both 2 away and the earlier stays. With 6 before,
    // segment 1 is 5 away and loses to 7.
    const Case cases[] = {
        {"nearer later segment", meets2and7, 5, 7},
        {"tie goes to the first", meets3and7, 5, 3},
        {"no previous: the first met", meets2and7, 0, 2},
        {"first segment taken at once, then beaten", meets1and7, 6, 7},
        {"first segment kept", meets1and7, 2, 1},
    };
    for (const Case& c : cases) {
        Chain chain(c.points);
        int32_t previous = c.previous;
        Vector3 x;
        bool notFound = true;
        PlaneMeetsPolylineNearIndex(chain, {0.5L, 0, 0}, {1, 0, 0}, previous, x, notFound);
        EXPECT_FALSE(notFound) << c.what;
        EXPECT_EQ(previous, c.chosen) << c.what;
        EXPECT_NEAR(double(x.x), 0.5, 1e-15) << c.what;
        EXPECT_NEAR(double(x.y), c.chosen - 0.5, 1e-15) << c.what;  // halfway along its segment
    }
    Chain chain(meets2and7);
    // No x in this chain exceeds 2, so the plane x = 7 misses it. The number that came in must
    // survive, unlike in PlaneMeetsPolyline, where a miss writes the last segment's number.
    int32_t previous = 4;
    Vector3 x;
    bool notFound = false;
    PlaneMeetsPolylineNearIndex(chain, {7, 0, 0}, {1, 0, 0}, previous, x, notFound);
    EXPECT_TRUE(notFound);
    EXPECT_EQ(previous, 4);
}

// ---------------------------------------------------------------- conoid

std::vector<Vector3> AlongX(std::initializer_list<Extended> xs, Extended y, Extended z) {
    std::vector<Vector3> points;
    for (Extended x : xs) points.push_back({x, y, z});
    return points;
}

TEST_F(CurvePredicates, CheckConoidCurves) {
    prefs().CurrentLanguage = 0;
    std::vector<Vector3> arc;
    for (int k = 0; k <= 6; ++k) arc.push_back({3 * cosl(k * 15 * DegToRad), 3 * sinl(k * 15 * DegToRad), 2});
    std::vector<Vector3> wave;
    for (int k = 0; k <= 4; ++k) wave.push_back({Extended(k), 3, sinl(k * 40 * DegToRad)});
    const std::vector<Vector3> line = AlongX({0, 1, 2, 3, 4}, 0, 0);
    // This is the line moved by (0, 3, 1). Planes of constant x cut both curves at equal x, so the
    // connecting lines share one direction.
    const std::vector<Vector3> lineCopy = AlongX({0, 1, 2, 3, 4}, 3, 1);
    const std::vector<Vector3> farAway = AlongX({10, 11, 12}, 3, 1);
    // Its x values reach only up to 0, where lineCopy begins, so just the plane through the last
    // point finds a partner, and one is not enough.
    const std::vector<Vector3> leftOfIt = AlongX({-4, -3, -2, -1, 0}, 0, 0);
    const std::vector<Vector3> crossing{{0, 1, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 1, 0}};
    // The second chord keeps x = 1 and so lies in a plane with normal (1, 0, 0). The pair is still
    // accepted, with message 272 as the only sign.
    const std::vector<Vector3> withParallelChord{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    const std::vector<Vector3> high = AlongX({0, 1, 2}, 5, 3);
    const std::string parallelText = "generating curve is parallel\nto the generating plane.";
    struct Case {
        const char* what;
        const std::vector<Vector3>& c1;
        const std::vector<Vector3>& c2;
        Vector3 normal;
        ConoidCurveStatus status;
        std::string text;
    };
    const Case cases[] = {
        {"c1 a horizontal arc", arc, wave, {0, 0, 1}, ConoidCurveStatus::CurveParallel, "c1: " + parallelText},
        {"c2 a horizontal arc", wave, arc, {0, 0, 1}, ConoidCurveStatus::CurveParallel, "c2: " + parallelText},
        {"a proper conoid", line, wave, {1, 0, 0}, ConoidCurveStatus::Ok, ""},
        {"generators all parallel", line, lineCopy, {1, 0, 0}, ConoidCurveStatus::GeneratorsParallel, ""},
        {"planes miss c2", line, farAway, {1, 0, 0}, ConoidCurveStatus::Missing, MessageText(270)},
        {"only c1's last point meets", leftOfIt, lineCopy, {1, 0, 0}, ConoidCurveStatus::Missing,
         MessageText(270)},
        {"curves cross", line, crossing, {1, 0, 0}, ConoidCurveStatus::CurvesCross, MessageText(273)},
        {"c1 chord parallel to the director plane", withParallelChord, high, {1, 0, 0}, ConoidCurveStatus::Ok,
         MessageText(272)},
    };
    for (const Case& c : cases) {
        Chain c1(c.c1), c2(c.c2);
        // A leftover text must go even when the check has nothing to say, so the rows expecting an
        // empty string prove that it was cleared.
        model().ErrorText = "stale";
        EXPECT_EQ(CheckConoidCurves(c1, c2, c.normal), c.status) << c.what;
        EXPECT_EQ(model().ErrorText, c.text) << c.what;
    }
}

TEST_F(CurvePredicates, ConoidTextsFollowTheLanguage) {
    prefs().CurrentLanguage = 1;
    std::vector<Vector3> arc;
    for (int k = 0; k <= 4; ++k) arc.push_back({cosl(k * 20 * DegToRad), sinl(k * 20 * DegToRad), 0});
    Chain c1(arc), c2(AlongX({0, 1, 2}, 5, 3));
    EXPECT_EQ(CheckConoidCurves(c1, c2, {0, 0, 2}), ConoidCurveStatus::CurveParallel);
    EXPECT_EQ(model().ErrorText, "c1: Leitkurve ist parallel\nzur Richtebene.");
}

// ---------------------------------------------------------------- connecting torse

std::vector<Vector3> Circle(Extended r, Extended z, int count = 12) {
    std::vector<Vector3> points;
    for (int k = 0; k < count; ++k)
        points.push_back({r * cosl(k * 2 * Pi / count), r * sinl(k * 2 * Pi / count), z});
    return points;
}

TEST_F(CurvePredicates, CheckTorseCurves) {
    prefs().CurrentLanguage = 0;
    const std::string samePlane =
        "Ruled surface, developable.\nThe planes of c1 and c2 are identical.\nIs not efficient.";
    const std::string sharedPoint =
        "Ruled surface, developable.\nAt least one point is point of c1 and c2.\nNot allowed.";
    // The first segments of these two meet at (1, 0, 0), which is a vertex of neither chain, so
    // comparing vertices alone would miss it.
    const std::vector<Vector3> bent{{0, 0, 0}, {2, 0, 0}, {2, 2, 1}};
    const std::vector<Vector3> acrossBent{{1, -1, 0}, {1, 1, 0}, {1, 1, 3}};
    // The side from (0, 2, 0) back to (0, 0, 0) exists only if the triangle is closed. The upright
    // passes through (0, 1, 0) on it and meets no other side, so the closed flag alone decides the
    // result.
    const std::vector<Vector3> triangle{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    const std::vector<Vector3> upright{{0, 1, -1}, {0, 1, 1}, {0, 1, 5}};
    const std::vector<Vector3> lowCircle = Circle(1, 0), highCircle = Circle(2, 3), bigLowCircle = Circle(3, 0);
    struct Case {
        const char* what;
        bool c1Closed, c2Closed;
        const std::vector<Vector3>& c1;
        const std::vector<Vector3>& c2;
        TorseCurveStatus status;
        std::string shown;
    };
    const Case cases[] = {
        {"circles in one plane", true, true, lowCircle, bigLowCircle, TorseCurveStatus::OnePlane, samePlane},
        {"circles in parallel planes", true, true, lowCircle, highCircle, TorseCurveStatus::Ok, ""},
        {"segments meet", false, false, bent, acrossBent, TorseCurveStatus::SharedPoint, sharedPoint},
        {"closing segment meets", true, false, triangle, upright, TorseCurveStatus::SharedPoint, sharedPoint},
        {"open, the closing segment is not there", false, false, triangle, upright, TorseCurveStatus::Ok, ""},
    };
    for (const Case& c : cases) {
        // Told to the tell given, the window left alone.
        ui_.clear();
        Chain c1(c.c1), c2(c.c2);
        std::vector<Failure> told;
        // A failing row is checked three times: with a recording tell, with the one that shows a
        // window and with none. The status must not depend on who is told.
        EXPECT_EQ(CheckTorseCurves(c.c1Closed, c.c2Closed, c1, c2, test::Recorder(told)), c.status) << c.what;
        EXPECT_TRUE(ui_.messages().empty()) << c.what;
        if (c.shown.empty()) {
            EXPECT_TRUE(told.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(told.size(), 1u) << c.what;
        EXPECT_EQ(told[0].text, c.shown) << c.what;
        EXPECT_EQ(told[0].message, 0) << c.what;
        // The user's tell shows it modally on the main window, 100 from the top.
        EXPECT_EQ(CheckTorseCurves(c.c1Closed, c.c2Closed, c1, c2, TellAtOnce), c.status) << c.what;
        ASSERT_EQ(ui_.messages().size(), 1u) << c.what;
        EXPECT_EQ(ui_.messages()[0].text, c.shown) << c.what;
        EXPECT_EQ(ui_.messages()[0].anchor, MessageAnchor::MainWindow) << c.what;
        EXPECT_EQ(ui_.messages()[0].mode, MessageMode::Modal) << c.what;
        EXPECT_EQ(ui_.messages()[0].y, 100) << c.what;
        // Without a tell nothing is shown.
        ui_.clear();
        EXPECT_EQ(CheckTorseCurves(c.c1Closed, c.c2Closed, c1, c2, {}), c.status) << c.what;
        EXPECT_TRUE(ui_.messages().empty()) << c.what;
    }
}

// ---------------------------------------------------------------- pipe rings

TEST_F(CurvePredicates, PointFromArrays) {
    const matrix xs{1, 2}, ys{3, 4}, zs{5, 6};
    const Vector3 p = PointFromArrays(xs, ys, zs, 1);
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.z, 6);
    // Index 2 is one past the end of these two-element columns; the answer is the zero vector
    // instead of a read beyond them.
    const Vector3 outside = PointFromArrays(xs, ys, zs, 2);
    EXPECT_EQ(VecLength(outside), 0);
}

// A helix with its exact first and second derivatives.
struct Helix {
    Arrays points, first, second;
    explicit Helix(int count, Extended radius = 2, Extended rise = 0.5L) {
        for (int i = 0; i < count; ++i) {
            const Extended s = i * 0.3L;
            points.Add({radius * cosl(s), radius * sinl(s), rise * s});
            first.Add({-radius * sinl(s), radius * cosl(s), rise});
            second.Add({-radius * cosl(s), -radius * sinl(s), 0});
        }
    }
};

// Neighbouring path points lie about 0.62 apart, so the bound of 0.7 between the starts of
// neighbouring rings leaves little room for a turn about the path.
TEST_F(CurvePredicates, CarriedRingsAlongAHelix) {
    const Helix helix(20);
    std::vector<std::vector<Vector3>> rings;
    for (int a = 0; a < 20; ++a) {
        Ring ring;
        BuildRingCarriedFrame(a, 16, helix.points.View(), helix.first.View(), helix.second.View(), 0.5L, 0.5L,
                              ring);
        rings.push_back(ring.Points());
        ExpectRingAbout(rings.back(), PointFromArrays(helix.points.x, helix.points.y, helix.points.z, a),
                        PointFromArrays(helix.first.x, helix.first.y, helix.first.z, a), 0.5L, 16,
                        "ring " + std::to_string(a));
    }
    // The first ring starts towards the axis, along the principal normal.
    EXPECT_NEAR(double(rings[0][0].x), 1.5, 1e-12);
    // At s = 0 the path is at (2, 0, 0) with second derivative (-2, 0, 0), so a radius of 0.5
    // towards the axis gives the start (1.5, 0, 0).
    EXPECT_NEAR(double(rings[0][0].y), 0, 1e-12);
    // Carried, not twisted: each ring starts beside the start of the ring before.
    for (size_t a = 1; a < rings.size(); ++a)
        EXPECT_LT(double(PointDistance(rings[a][0], rings[a - 1][0])), 0.7) << a;
}

TEST_F(CurvePredicates, CarriedRingsOnAPathThatStartsStraight) {
    Arrays points, first, second;
    for (int i = 0; i < 4; ++i) {
        points.Add({Extended(i), 0, 0});
        first.Add({1, 0, 0});
        second.Add({0, 0, 0});
    }
    points.Add({4, 0.5L, 0});
    first.Add({1, 0, 0});
    // This is the only nonzero second derivative. Since the tangent is (1, 0, 0) throughout, the
    // direction reaches point 0 unchanged and the ring of radius 1 there starts at (0, 1, 0).
    second.Add({0, 1, 0});
    Ring ring;
    BuildRingCarriedFrame(0, 8, points.View(), first.View(), second.View(), 1, 3, ring);
    const std::vector<Vector3> r0 = ring.Points();
    ExpectRingAbout(r0, {0, 0, 0}, {1, 0, 0}, 1, 8, "ring 0");
    // The first bend's direction carried back to the start.
    EXPECT_NEAR(double(r0[0].y), 1, 1e-12);
}

TEST_F(CurvePredicates, CarriedRingsWithoutABend) {
    // A straight path has no second derivative anywhere: still a ring, never NaN.
    Arrays points, first, second;
    for (int i = 0; i < 4; ++i) {
        points.Add({0, Extended(i), 0});
        first.Add({0, 1, 0});
        second.Add({0, 0, 0});
    }
    for (int a = 0; a < 4; ++a) {
        Ring ring;
        BuildRingCarriedFrame(a, 6, points.View(), first.View(), second.View(), 2, 2, ring);
        ExpectRingAbout(ring.Points(), {0, Extended(a), 0}, {0, 1, 0}, 2, 6, "ring " + std::to_string(a));
    }
}

TEST_F(CurvePredicates, CarriedRingOfRadiusZeroKeepsTheDirection) {
    const Helix helix(4);
    std::vector<Vector3> starts;
    // Ring 1 shrinks to a point and shows no direction of its own. A start of ring 2 flipped to
    // the far side would lie about 2.3 from the start of ring 0; the proper one is about 0.7 away,
    // inside the bound of 1.
    const Extended radii[] = {1, 0, 1, 1};
    for (int a = 0; a < 4; ++a) {
        Ring ring;
        BuildRingCarriedFrame(a, 4, helix.points.View(), helix.first.View(), helix.second.View(), radii[a], 0,
                              ring);
        const std::vector<Vector3> points = ring.Points();
        ASSERT_EQ(points.size(), 4u);
        for (const Vector3& p : points) ASSERT_TRUE(Finite(p)) << a;
        starts.push_back(points[0]);
    }
    // After the point-sized ring the rings go on where they were heading.
    EXPECT_LT(double(PointDistance(starts[2], starts[0])), 1);
}

TEST_F(CurvePredicates, OsculatingFrameOfACircle) {
    Arrays circle;
    const int count = 12;
    // Thirteen points with the last equal to the first, so that point 11 still has a neighbour
    // after it.
    for (int k = 0; k <= count; ++k) circle.Add({5 * cosl(k * 2 * Pi / count), 5 * sinl(k * 2 * Pi / count), 1});
    for (int a = 0; a < count; ++a) {
        Vector3 normal, binormal;
        bool failed = true;
        OsculatingFrameAt(a, circle.View(), normal, binormal, failed);
        ASSERT_FALSE(failed) << a;
        const Vector3 p = PointFromArrays(circle.x, circle.y, circle.z, a);
        EXPECT_NEAR(double(normal.x), double(-p.x / 5), 1e-9) << a;  // towards the centre
        EXPECT_NEAR(double(normal.y), double(-p.y / 5), 1e-9) << a;
        EXPECT_NEAR(double(normal.z), 0, 1e-9) << a;
        EXPECT_NEAR(double(fabsl(binormal.z)), 1, 1e-9) << a;
        // Done by hand because the frame function is called without building a ring, so that the
        // shared state holds the normal of the point before.
        pipeRings().PreviousRingNormal = normal;
    }
    // The last point has no point after it.
    Vector3 normal, binormal;
    bool failed = false;
    OsculatingFrameAt(count, circle.View(), normal, binormal, failed);
    EXPECT_TRUE(failed);
}

TEST_F(CurvePredicates, OsculatingRingsAndTheirFailure) {
    Arrays path;  // a bend, then a straight run
    path.Add({0, 0, 0});
    path.Add({1, 0, 0});
    path.Add({2, 1, 0});
    path.Add({3, 2, 0});
    path.Add({4, 3, 0});
    path.Add({0, 0, 0});
    std::vector<Failure> told;
    {
        Ring ring;
        // From the centre of that circle to the path point (1, 0, 0) the radius vector is (0.5,
        // -1.5, 0). The tangent expected below, (3, 1, 0), is square to it.
        BuildRingOsculatingFrame(1, 6, path.View(), 0.5L, ring, test::Recorder(told));
        // The circle through the first three points has its centre at (0.5, 1.5, 0).
        ExpectRingAbout(ring.Points(), {1, 0, 0}, {3, 1, 0}, 0.5L, 6, "ring about the bend");
        EXPECT_TRUE(told.empty());
    }
    Ring straight;
    // Points 2, 3 and 4 lie on one line, so no circle passes through them and the failure is told.
    // The ring is built all the same with the frame left by the bend, so it stands square to (3,
    // 1, 0) and not to the run's own direction (1, 1, 0). The order of the two calls matters for
    // that.
    BuildRingOsculatingFrame(3, 6, path.View(), 0.5L, straight, test::Recorder(told));
    EXPECT_TRUE(ui_.messages().empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "error");
    EXPECT_EQ(told[0].y, 100);
    // Built with the frame of the ring before: the same circle, moved along.
    ExpectRingAbout(straight.Points(), {3, 2, 0}, {3, 1, 0}, 0.5L, 6, "ring on the straight run");
}

// With the ring state just reset there is no frame to take over, and the ring falls back on the
// direction of the path, (1, 1, 0).
TEST_F(CurvePredicates, OsculatingRingWithoutAnyFrameBefore) {
    Arrays line;
    for (int i = 0; i < 4; ++i) line.Add({Extended(i), Extended(i), 0});
    Ring ring;
    BuildRingOsculatingFrame(1, 5, line.View(), 1, ring, TellAtOnce);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, "error");
    EXPECT_EQ(ui_.messages()[0].y, 100);
    ExpectRingAbout(ring.Points(), {1, 1, 0}, {1, 1, 0}, 1, 5, "ring on a straight path");
}

}  // namespace
}  // namespace kiv
