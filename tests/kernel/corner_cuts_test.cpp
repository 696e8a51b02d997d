// Corners cut off solids whose results are known by hand: counts of a clean
// boundary, the enclosed volume, and which points the cut leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "display/undo_history.h"
#include "kernel/boolean_engine.h"
#include "kernel/corner_cut_passes.h"
#include "kernel/corner_cuts.h"
#include "protocol/object_store.h"
#include "support/boolean_cases.h"
#include "support/headless_fixture.h"
#include "support/modelling_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

using CornerCuts = HeadlessModelTest;

// Cuts corners off a cube and an L-prism and compares the solids with results worked out by hand.
// The builders feed the protocol and return the last object, and the cutting helpers turn every
// failure into a null pointer. Model, protocol and undo history are shared state, so tests that
// loop over cases clear them before building each solid. The failure tests also swap the Boolean
// engine through a hook, which they must take out again afterwards.
const ObjectLines UnitCube{"EW rot,1,Projekt"};

// The L-prism [0,2]x[0,1]x[0,1] joined with [0,1]x[0,2]x[0,1] by the union
// command; its reflex corners lie at (1,1,0) and (1,1,1).
Objektdaten* BuildLPrism() {
    ObjectLines lines = BoxLines({0, 0, 0}, {2, 1, 1});
    const ObjectLines second = BoxLines({0, 0, 0}, {1, 2, 1});
    lines.insert(lines.end(), second.begin(), second.end());
    if (!RunProtocolLines(lines)) return nullptr;
    ModelState& m = model();
    // The union works on the selection, so it is emptied first and then given just the two boxes,
    // the head and tail of a list that held nothing before.
    ClearSelection();
    AppendSelectionEntry(m.ObjectListHead, m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(m.ObjectListTail, m.SelectionHead, m.SelectionTail);
    PerformBooleanOperation(BooleanUnion, "rot", 1, 1, false);
    return m.ErrorCode == 0 ? m.ObjectListTail : nullptr;
}

Objektdaten* BuildCube() { return RunProtocolLines(UnitCube) ? model().ObjectListTail : nullptr; }

bool Holds(const std::vector<Vector3>& points, const Vector3& p) {
    return std::any_of(points.begin(), points.end(), [&](const Vector3& q) { return PointsEqual(p, q); });
}

// Needs a vertex at the given position with three edges to cut. A missing point, too few edges and
// a failed cut all give null, so callers cannot tell them apart from the result alone.
Objektdaten* CutAt(Objektdaten* object, const Vector3& corner, Extended a) {
    const PointNode* point = PointAtPosition(*object, corner);
    CornerEdges edges{};
    if (!point || !FirstThreeEdgesAtPoint(*object, point, edges)) return nullptr;
    const Outcome<Objektdaten*> cut = CutCorner(object, point, edges, {a, a, a}, BooleanWindowCalls(false));
    return cut ? cut.value() : nullptr;
}

Objektdaten* CutAll(Objektdaten* object, Extended a) {
    const Outcome<Objektdaten*> cut = CutAllCorners(object, a, BooleanWindowCalls(false));
    return cut ? cut.value() : nullptr;
}

struct CornerCase {
    const char* name;
    // A function rather than a finished object, because the solid has to be built after each case
    // has cleared the model.
    Objektdaten* (*build)();
    bool allCorners;
    Vector3 corner;  // for one corner
    Extended a;
    ShapeCounts counts;
    Extended volume;
    std::vector<Vector3> kept, gone;
};

const std::vector<CornerCase> Cases{
    {"cube, one corner", BuildCube, false, {0, 0, 0}, 0.5L, {10, 15, 7}, 1 - 1.0L / 48,
     {{0.5L, 0, 0}, {0, 0.5L, 0}, {0, 0, 0.5L}, {1, 1, 1}}, {{0, 0, 0}}},
    {"cube, all corners a = 0.25", BuildCube, true, {}, 0.25L, {24, 36, 14}, 1 - 8.0L / 384,
     {{0.25L, 0, 0}, {0.75L, 1, 1}}, {{0, 0, 0}, {1, 1, 1}}},
    {"cube, all corners a = 0.5: the cuboctahedron", BuildCube, true, {}, 0.5L, {12, 24, 14}, 5.0L / 6,
     {{0.5L, 0, 0}, {1, 0.5L, 1}}, {{0, 0, 0}, {1, 0, 0}}},
    {"L-prism, reflex corner: the pyramid is added", BuildLPrism, false, {1, 1, 0}, 0.5L, {14, 21, 9},
     3 + 1.0L / 48, {{1.5L, 1, 0}, {1, 1.5L, 0}, {1, 1, 0.5L}}, {{1, 1, 0}}},
};

TEST_F(CornerCuts, KnownResults) {
    for (const CornerCase& c : Cases) {
        SCOPED_TRACE(c.name);
        ClearModel();
        ClearProtocolAndHistory();
        Objektdaten* object = c.build();
        ASSERT_NE(object, nullptr) << model().ErrorText;
        Objektdaten* result = c.allCorners ? CutAll(object, c.a) : CutAt(object, c.corner, c.a);
        ASSERT_NE(result, nullptr) << "error " << model().ErrorCode << ", check "
                                   << booleanEngine().BooleanCheckCode << ": " << model().ErrorText;
        // The cut solid must be the last object in the list, where later commands and the rerun
        // below look for it.
        EXPECT_EQ(result, model().ObjectListTail);
        const ShapeCounts n = CountsOf(*result);
        EXPECT_EQ(n.points, c.counts.points);
        EXPECT_EQ(n.edges, c.counts.edges);
        EXPECT_EQ(n.faces, c.counts.faces);
        EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*result)), static_cast<double>(c.volume), 1e-9);
        EXPECT_EQ(JoinedFailures(SolidCheckFailures(*result)), "");
        const std::vector<Vector3> points = PointsOf(*result);
        for (const Vector3& p : c.kept) EXPECT_TRUE(Holds(points, p)) << p.x << " " << p.y << " " << p.z;
        for (const Vector3& p : c.gone) EXPECT_FALSE(Holds(points, p)) << p.x << " " << p.y << " " << p.z;
        // The protocol alone builds the result again.
        ASSERT_TRUE(RerunWholeProtocol()) << model().ErrorText;
        ASSERT_EQ(model().ObjectCount, 1);
        // Read from the list again, since the rerun has built a new object and the earlier
        // pointers no longer stand for it.
        EXPECT_EQ(CountsOf(*model().ObjectListTail).faces, c.counts.faces);
        EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*model().ObjectListTail)), static_cast<double>(c.volume),
                    1e-9);
    }
}

// A distance beyond its edge, or beyond half of it when every corner is cut,
// comes back as a failure naming message 29, nothing shown or built.
TEST_F(CornerCuts, DistanceBeyondTheEdgeIsRefused) {
    struct Limit {
        bool halve;
        Extended a;
        bool accepted;
    };
    // The cube's edges have length 1, so the limits are 1 for a single corner and 0.5 when halved.
    // Both limits themselves are still accepted.
    for (const Limit& l : {Limit{false, 1.0L, true}, Limit{false, 1.2L, false}, Limit{true, 0.5L, true},
                           Limit{true, 0.6L, false}}) {
        ClearModel();
        ClearProtocolAndHistory();
        // Messages from an earlier turn would otherwise count against the check that nothing was
        // shown.
        headless.clear();
        Objektdaten* cube = BuildCube();
        ASSERT_NE(cube, nullptr);
        const PointNode* corner = PointAtPosition(*cube, {0, 0, 0});
        CornerEdges edges{};
        ASSERT_TRUE(FirstThreeEdgesAtPoint(*cube, corner, edges));
        const Outcome<Plane> plane = CornerSectionPlane(l.halve, true, corner->position, edges, {l.a, l.a, l.a});
        EXPECT_EQ(plane.ok(), l.accepted);
        // The failure is read only when there is no plane to return.
        if (!plane) {
            EXPECT_EQ(plane.failure().message, 29);
        }
        EXPECT_TRUE(headless.messages().empty());
        EXPECT_EQ(model().ObjectCount, 1);
    }
}

// A Boolean run that fails with an engine fault (no check code) stops the pass
// at once; the model is the one after the last cut that succeeded.
int engineRuns = 0;
// Passes the first call on to the real engine and fails from the second on. The count lives
// outside the function, so a test has to set it to zero before installing it.
Outcome<BooleanRunResult> FailingSecondRun(const BooleanOptions& options, const RunControl& control) {
    if (++engineRuns == 1) return RunBooleanEngine(options, control);
    return Fail(Fault::Inconsistent, BooleanFaultMessage);
}

TEST_F(CornerCuts, AFailedBooleanRunStopsThePass) {
    Objektdaten* cube = BuildCube();
    ASSERT_NE(cube, nullptr);
    // Gives the pass a history that already holds the uncut cube, unlike the test further down,
    // which runs without one.
    SaveUndoSnapshot();
    engineRuns = 0;
    booleanCommands().Engine = FailingSecondRun;
    Objektdaten* result = CutAll(cube, 0.25L);
    // Taken out before the ASSERT below, which could leave the test early with the failing engine
    // still installed.
    booleanCommands().Engine = nullptr;
    EXPECT_EQ(result, nullptr);
    // Two runs instead of eight show that the pass did not go on to the other corners.
    EXPECT_EQ(engineRuns, 2);
    ASSERT_EQ(model().ObjectCount, 1);
    // The first cut stays: 6 + 1 faces, and a volume smaller by 0.25³/6 = 1/384.
    EXPECT_EQ(CountsOf(*model().ObjectListTail).faces, 7);
    EXPECT_NEAR(static_cast<double>(OrientedLoopVolume(*model().ObjectListTail)), 1 - 1.0 / 384, 1e-9);
}

// Without any undo history, a failed first cut still puts the cube back; a
// solid the operand choice refuses (group 0) leaves no pyramid behind.
Outcome<BooleanRunResult> FailingRun(const BooleanOptions&, const RunControl&) {
    return Fail(Fault::Inconsistent, BooleanFaultMessage);
}

// Copies the text of each line, so a list taken before a cut can still be compared after the
// protocol has changed. An empty protocol gives an empty list.
std::vector<std::string> ProtocolLines() {
    std::vector<std::string> lines;
    if (model().ProtocolHead)
        for (const Texte* t : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(t->line);
    return lines;
}

TEST_F(CornerCuts, AFailedOrRefusedCutLeavesTheModelAsItWas) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "failed");
        ClearModel();
        ClearProtocolAndHistory();
        headless.clear();
        Objektdaten* cube = BuildCube();
        ASSERT_NE(cube, nullptr);
        // Group 0 makes the operand choice refuse the cube, so this turn tests the way out before
        // any engine result matters.
        if (refused) cube->group = 0;
        const std::vector<std::string> before = ProtocolLines();
        booleanCommands().Engine = FailingRun;
        EXPECT_EQ(CutAt(cube, {0, 0, 0}, 0.5L), nullptr);
        booleanCommands().Engine = nullptr;
        // Lines written for the pyramid or the cut must be gone too, or a rerun would build
        // something the model does not hold.
        EXPECT_EQ(ProtocolLines(), before);
        ASSERT_EQ(model().ObjectCount, 1);
        EXPECT_EQ(CountsOf(*model().ObjectListTail).faces, 6);
    }
}

}  // namespace
}  // namespace kiv::test
