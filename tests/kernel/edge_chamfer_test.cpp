// Chamfering and rounding an edge, checked against volumes and counts worked
// out by hand: a chamfer takes away a triangle's prism, a rounding the square
// r·r less the n triangles under its arc, each times the edge's length.

#include "kernel/edge_chamfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "commands/edge_chamfer_command.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "kernel/boolean_engine.h"
#include "picking/pick_scene_fixture.h"
#include "platform/ui.h"
#include "support/boolean_cases.h"
#include "support/solid_check.h"

namespace kiv {
namespace {

// The chamfer with the window's calls, as the command runs it.
int32_t Chamfer(Objektdaten* solid, EdgeNode* edge, const EdgeChamferShape& shape) {
    return ChamferOrRoundSolidEdge(solid, edge, shape, BooleanWindowCalls(false));
}

using test::BoxLines;

EdgeNode* EdgeAt(const Objektdaten* object, const Vector3& a, const Vector3& b) {
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        const Vector3 p = edge->startPoint->position, q = edge->endPoint->position;
        if ((PointsEqual(p, a) && PointsEqual(q, b)) || (PointsEqual(p, b) && PointsEqual(q, a))) return edge;
    }
    return nullptr;
}

// The area taken from the cross-section by a rounding of radius R in n strips
// at a right-angled edge.
Extended RoundedAway(Extended R, int n) { return R * R - n * 0.5L * R * R * std::sin(Pi / 2 / n); }

// The L-shaped prism over (0,0) (2,0) (2,1) (1,1) (1,2) (0,2), 0 ≤ z ≤ 1, made
// as a stored Boolean result.
std::vector<std::string> LPrismLines() {
    std::vector<std::string> lines = BoxLines({0, 0, 0}, {2, 2, 1});
    const std::vector<std::string> notch = BoxLines({1, 1, -1}, {2, 2, 3});
    lines.insert(lines.end(), notch.begin(), notch.end());
    return lines;
}

class EdgeChamferTest : public test::PickSceneTest {
protected:
    void TearDown() override {
        booleanCommands().Engine = nullptr;
        ResetBooleanEngineState();
        PickSceneTest::TearDown();
    }
    Objektdaten* LPrism() {
        Build(LPrismLines());
        ModelState& m = model();
        AppendSelectionEntry(ObjectNumber(1), m.SelectionHead, m.SelectionTail);
        AppendSelectionEntry(ObjectNumber(2), m.SelectionHead, m.SelectionTail);
        PerformBooleanOperation(BooleanDifference, "rot", 1, 1, false);
        ClearSelection();
        EXPECT_EQ(m.ErrorCode, 0) << m.ErrorText;
        return m.ObjectCount == 1 ? m.ObjectListTail : nullptr;
    }
    // The sound closed solid of the expected counts and volume.
    static void ExpectSolid(Objektdaten* result, long v, long e, long f, Extended volume, const std::string& name) {
        ASSERT_NE(result, nullptr) << name;
        const test::ShapeCounts counts = test::CountsOf(*result);
        EXPECT_EQ(counts.points, v) << name;
        EXPECT_EQ(counts.edges, e) << name;
        EXPECT_EQ(counts.faces, f) << name;
        EXPECT_NEAR(static_cast<double>(SolidVolume(result)), static_cast<double>(volume), 1e-7) << name;
        EXPECT_EQ(test::JoinedFailures(test::SolidCheckFailures(*result)), "") << name;
    }
};

// The edge of the unit cube from the origin along x.
TEST_F(EdgeChamferTest, CubeEdgeLosesAChamferOrARounding) {
    struct Case {
        std::string name;
        EdgeChamferShape shape;
        long v, e, f;
        Extended volume;
    };
    const Extended R = 0.3L;
    const Case cases[] = {
        {"chamfer 0.2", {0.2L, 0.2L, 0, 0}, 10, 15, 7, 1 - 0.5L * 0.2L * 0.2L},
        {"chamfer 0.1 0.3", {0.1L, 0.3L, 0, 0}, 10, 15, 7, 1 - 0.5L * 0.1L * 0.3L},
        {"round 4", {0, 0, R, 4}, 16, 24, 10, 1 - RoundedAway(R, 4)},
        {"round 10", {0, 0, R, 10}, 28, 42, 16, 1 - RoundedAway(R, 10)},
    };
    for (const Case& c : cases) {
        Restart(&c == cases);
        Build(BoxLines({0, 0, 0}, {1, 1, 1}));
        Objektdaten* cube = model().ObjectListTail;
        ASSERT_EQ(Chamfer(cube, EdgeAt(cube, {0, 0, 0}, {1, 0, 0}), c.shape), 0) << c.name;
        ASSERT_EQ(model().ObjectCount, 1) << c.name;
        Objektdaten* result = model().ObjectListTail;
        ExpectSolid(result, c.v, c.e, c.f, c.volume, c.name);
        EXPECT_EQ(result->firstLine->line.front(), '~') << c.name;
        EXPECT_EQ(model().ObjectFileCacheOff, 0) << c.name;
        EXPECT_NEAR(static_cast<double>(result->xMax - result->xMin), 1.0, 1e-9) << c.name;
    }
}

// The chamfer strip of equal distances is 0.2·√2 wide at both ends of the edge.
TEST_F(EdgeChamferTest, EqualChamferGivesAStripOfTheDiagonalWidth) {
    Build(BoxLines({0, 0, 0}, {1, 1, 1}));
    Objektdaten* cube = model().ObjectListTail;
    ASSERT_EQ(Chamfer(cube, EdgeAt(cube, {0, 0, 0}, {1, 0, 0}), {0.2L, 0.2L, 0, 0}), 0);
    const Objektdaten* result = model().ObjectListTail;
    for (const Extended x : {0.0L, 1.0L}) {
        EXPECT_NE(EdgeAt(result, {x, 0.2L, 0}, {x, 0, 0.2L}), nullptr) << x;
        EXPECT_NEAR(static_cast<double>(PointDistance({x, 0.2L, 0}, {x, 0, 0.2L})), 0.2 * std::sqrt(2.0), 1e-12);
    }
}

// An outer edge of the L-shaped prism (volume 3) is cut in place: one
// four-sided face more, the cross-section's area times the edge's length less.
TEST_F(EdgeChamferTest, OuterEdgeOfTheLPrismIsCutInPlace) {
    struct Case {
        Vector3 a, b;
        Extended r, s, length;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 0.2L, 0.2L, 1},
        {{0, 0, 0}, {2, 0, 0}, 0.1L, 0.3L, 2},
        {{1, 2, 1}, {0, 2, 1}, 0.25L, 0.5L, 1},
    };
    for (const Case& c : cases) {
        Restart(&c == cases);
        Objektdaten* prism = LPrism();
        ASSERT_NE(prism, nullptr);
        ASSERT_EQ(prism->convex, 0);
        const std::string name = std::to_string(static_cast<double>(c.length)) + " " +
                                 std::to_string(static_cast<double>(c.r));
        ASSERT_EQ(Chamfer(prism, EdgeAt(prism, c.a, c.b), {c.r, c.s, 0, 0}), 0) << name;
        ASSERT_EQ(model().ObjectCount, 1);
        Objektdaten* result = model().ObjectListTail;
        ExpectSolid(result, 14, 21, 9, 3 - 0.5L * c.r * c.s * c.length, name);
        int fourSided = 0;
        for (const FaceNode* face : Walk(result->firstFace, result->lastFace)) {
            const Vector3 n = Unit(face->plane.normal);
            const bool slanted = std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z) > 1 + 1e-9;
            fourSided += slanted && face->edgeCount == 4 ? 1 : 0;
        }
        EXPECT_EQ(fourSided, 1) << name;
    }
}

TEST_F(EdgeChamferTest, RoundingASolidThatIsNotConvexIsRefused) {
    Objektdaten* prism = LPrism();
    ASSERT_NE(prism, nullptr);
    const int points = model().PointCount;
    EXPECT_EQ(Chamfer(prism, EdgeAt(prism, {0, 0, 0}, {0, 0, 1}), {0, 0, 0.2L, 4}), 293);
    EXPECT_EQ(model().PointCount, points);
}

// A chamfer that would reach past the edges at the ends changes nothing.
TEST_F(EdgeChamferTest, AChamferTooWideForTheLPrismIsRefused) {
    Objektdaten* prism = LPrism();
    ASSERT_NE(prism, nullptr);
    const int points = model().PointCount;
    EXPECT_EQ(Chamfer(prism, EdgeAt(prism, {0, 0, 0}, {0, 0, 1}), {0.2L, 2.5L, 0, 0}), 44);
    EXPECT_EQ(model().PointCount, points);
    EXPECT_EQ(test::JoinedFailures(test::SolidCheckFailures(*prism)), "");
}

Outcome<BooleanRunResult> FailingEngine(const BooleanOptions&, const RunControl&) {
    return Fail(Fault::NoResult, 62, "check failed (62)");
}

// A failed difference has put the model back; nothing may be scaled or
// recoloured afterwards, and the object texts are cached again.
TEST_F(EdgeChamferTest, AFailedDifferenceLeavesTheCubeAsItWas) {
    Build(BoxLines({0, 0, 0}, {1, 1, 1}));
    booleanCommands().Engine = FailingEngine;
    Objektdaten* cube = model().ObjectListTail;
    EXPECT_EQ(Chamfer(cube, EdgeAt(cube, {0, 0, 0}, {1, 0, 0}), {0.2L, 0.2L, 0, 0}), -1);
    EXPECT_EQ(model().ObjectFileCacheOff, 0);
    ASSERT_EQ(model().ObjectCount, 1);
    Objektdaten* back = model().ObjectListTail;
    ExpectSolid(back, 8, 12, 6, 1, "restored");
    EXPECT_NEAR(static_cast<double>(back->xMax), 1.0, 1e-12);
}

// The command picks an edge of the cube in the front view (any edge along y
// at z = 0 is hit there; each gives the same solid); Esc changes nothing.
TEST_F(EdgeChamferTest, TheCommandChamfersOrRoundsThePickedEdge) {
    struct Case {
        std::string name;
        Extended a2, b;
        int segments;
        bool escape;
        int faces;
        Extended volume;
    };
    const Case cases[] = {
        {"chamfer", 0.2L, 0.2L, 0, false, 7, 0.98L},
        {"rounding", 0.2L, -0.3L, 4, false, 10, 1 - RoundedAway(0.3L, 4)},
        {"escape", 0.2L, 0.2L, 0, true, 6, 1},
    };
    for (const Case& c : cases) {
        Restart(&c == cases);
        Build(BoxLines({0, 0, 0}, {1, 1, 1}));
        if (c.escape) ui.queueKey(PickEscKey);
        else ClickAt({0, 0.5L, 0});
        ChamferOrRoundEdge(c.a2, c.b, c.segments);
        ASSERT_EQ(model().ObjectCount, 1) << c.name;
        Objektdaten* result = model().ObjectListTail;
        EXPECT_EQ(result->faceCount, c.faces) << c.name;
        EXPECT_NEAR(static_cast<double>(SolidVolume(result)), static_cast<double>(c.volume), 1e-7) << c.name;
        EXPECT_EQ(test::JoinedFailures(test::SolidCheckFailures(*result)), "") << c.name;
    }
}

}  // namespace
}  // namespace kiv
