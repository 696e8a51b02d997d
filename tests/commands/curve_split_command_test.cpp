// Splitting along a curve as the dialog drives it, by scripted clicks in the
// drawing: the object and guide picks, the split and its refusal, the plane
// whose normal gives the direction, and Esc at each pick changing nothing.

#include "commands/curve_split_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "commands/boolean_commands.h"
#include "commands/object_information.h"
#include "commands/transform_object_choice.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "dialogs/curve_split_dialog.h"
#include "display/undo_history.h"
#include "kernel/boolean_engine.h"
#include "picking/pick_scene_fixture.h"

namespace kiv::test {
namespace {

// The split with the window's calls, as the command runs it.
CurveSplitOutcome Split(const CurveSplitRequest& request, CurveSplitParts& parts) {
    return SplitObjectAlongCurve(request, parts, BooleanWindowCalls(false));
}

// The cube [0,10]³ and a 40-gon of radius 2 about (5,5) above it.
const std::vector<std::string> CubeAndGuide = {"EW rot,1,Projekt", "  S(10,10,10)", "POLY40 blau,1,Projekt",
                                               "  S(2,2,2)", "  T(5,5,12)"};

int engineRuns = 0;

// The engine fails at its second run, as a check of a broken result would.
Outcome<BooleanRunResult> FailSecondRun(const BooleanOptions& options, const RunControl& control) {
    if (++engineRuns < 2) return RunBooleanEngine(options, control);
    return Fail(Fault::NoResult, 62, "check failed (62)");
}

class CurveSplitCommandTest : public PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        booleanCommands().Engine = nullptr;
        engineRuns = 0;
    }
    void TearDown() override {
        booleanCommands().Engine = nullptr;
        PickSceneTest::TearDown();
    }
    // Clicks placed at each wait, in the view as it then stands: the object choice redraws with the view fitted anew.
    void ClickEachWait(std::vector<Vector3> points) {
        ui.onPickWait([this, points] {
            const size_t wait = static_cast<size_t>(ui.picksWaited()) - 1;
            if (wait < points.size()) ClickAt(points[wait]);
        });
    }
    static Objektdaten* ChooseObjectByPick() {
        ObjectChoiceState state;
        state.itemIndex = SingleObjectSelect;
        ApplySingleObjectChoice({}, state);
        return ChosenSplitObject();
    }
};

TEST_F(CurveSplitCommandTest, PickedCubeAndGuideSplitIntoTheBoredCubeAndItsCore) {
    Build(CubeAndGuide);
    Objektdaten* cube = ObjectNumber(1);
    Objektdaten* guide = ObjectNumber(2);
    ClickEachWait({{0, 10, 0}, {0, 6, 12}});  // a corner of the cube, an edge of the 40-gon
    ASSERT_EQ(ChooseObjectByPick(), cube);
    ASSERT_EQ(PickSplitGuideCurve(), guide);
    Vector3 d;
    ASSERT_EQ(CheckCurveSplitEntries({0, 0, 1}, true, guide, cube, d), CurveSplitEntryCheck::Ready);
    CurveSplitParts parts;
    ASSERT_EQ(RunCurveSplitCommand({cube, guide, d, false, true, true}, parts), CurveSplitOutcome::Split);
    EXPECT_NEAR(static_cast<double>(SolidVolume(parts.outside)), 874.852428, 1e-5);
    EXPECT_NEAR(static_cast<double>(SolidVolume(parts.inside)), 1000 - 874.852428, 1e-5);
    EXPECT_EQ(model().ObjectCount, 3);  // the guide kept
    EXPECT_EQ(model().SelectionHead, nullptr);
}

TEST_F(CurveSplitCommandTest, AGuideAroundTheWholeCubeIsRefusedWithTheMessage) {
    Build({"EW rot,1,Projekt", "  S(10,10,10)", "POLY4 blau,1,Projekt", "  S(20,20,1)", "  T(5,5,12)"});
    const std::vector<std::string> before = ProtocolTexts();
    CurveSplitParts parts;
    EXPECT_EQ(RunCurveSplitCommand({ObjectNumber(1), ObjectNumber(2), {0, 0, 1}, false, false, true}, parts),
              CurveSplitOutcome::NotCut);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, CurveSplitNotCutText());
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, 2);
}

TEST_F(CurveSplitCommandTest, APickedGuideMustBeACurveOfThreePointsAtLeast) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,0,12,0,4,12)", "POLY40 blau,1,Projekt", "  S(2,2,2)", "  T(5,5,12)"});
    ClickAt({0, 2, 12});  // the segment: refused, the pick goes on
    ClickAt({0, 6, 12});
    int refusals = 0;
    EXPECT_EQ(PickSplitGuideCurve([&] { ++refusals; }), ObjectNumber(2));
    EXPECT_EQ(refusals, 1);
}

TEST_F(CurveSplitCommandTest, ThreePointsOfTheGuideGiveItsNormal) {
    Build(CubeAndGuide, PlanViewTag);
    for (const Vector3& p : {Vector3{7, 5, 12}, Vector3{5, 7, 12}, Vector3{3, 5, 12}}) ClickAt(p);
    Vector3 d;
    ASSERT_TRUE(PickSplitPlaneNormal(false, true, d));
    EXPECT_EQ(std::fabs(d.z), 1);
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, 0);
}

// Esc at the object choice, the guide pick or the plane pick leaves the model as it was.
TEST_F(CurveSplitCommandTest, EscAtEachPickChangesNothing) {
    Build(CubeAndGuide);
    const std::vector<std::string> before = ProtocolTexts();
    ui.queueKey(PickEscKey);
    EXPECT_EQ(ChooseObjectByPick(), nullptr);
    ui.queueKey(PickEscKey);
    EXPECT_EQ(PickSplitGuideCurve(), nullptr);
    ui.queueKey(PickEscKey);
    Vector3 d{1, 2, 3};
    EXPECT_FALSE(PickSplitPlaneNormal(false, true, d));
    EXPECT_EQ(PointDistance(d, {1, 2, 3}), 0);
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(pick().PickActive, 0);
}

// A code left by an earlier failed Boolean run is no failure of the split, and
// the split is one undo step: Undo gives the model before it, Redo the parts.
TEST_F(CurveSplitCommandTest, ASplitAfterAFailedBooleanRunIsOneUndoStep) {
    Build(CubeAndGuide);
    SaveUndoSnapshot();
    const std::vector<std::string> before = ProtocolTexts();
    booleanEngine().BooleanCheckCode = BooleanFaultCode;
    CurveSplitParts parts;
    ASSERT_EQ(RunCurveSplitCommand({ObjectNumber(1), ObjectNumber(2), {0, 0, 1}, false, true, true}, parts),
              CurveSplitOutcome::Split);
    const std::vector<std::string> after = ProtocolTexts();
    EXPECT_EQ(model().ObjectCount, 3);
    Undo();
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, 2);
    Redo();
    EXPECT_EQ(ProtocolTexts(), after);
    EXPECT_EQ(model().ObjectCount, 3);
}

// A refused operand (before any Boolean run) or a failed second run: the
// prism and the copies go, the model and its history are as before.
TEST_F(CurveSplitCommandTest, AFailedSplitLeavesTheModelAsItWas) {
    const struct {
        const char* name;
        bool lockedObject;
        BooleanEngineEntry engine;
    } rows[] = {{"object in a locked group", true, nullptr}, {"second run fails", false, FailSecondRun}};
    bool first = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (!std::exchange(first, false)) {
            TearDown();
            ui.clear();
            SetUp();
        }
        Build(CubeAndGuide);
        SaveUndoSnapshot();
        ModelState& m = model();
        const std::vector<std::string> before = ProtocolTexts();
        const int32_t snapshots = m.SnapshotCount;
        if (row.lockedObject) ObjectNumber(1)->group = -1;
        booleanCommands().Engine = row.engine;
        CurveSplitParts parts;
        EXPECT_EQ(Split({ObjectNumber(1), ObjectNumber(2), {0, 0, 1}, false, true, true}, parts),
                  CurveSplitOutcome::Failed);
        EXPECT_EQ(ProtocolTexts(), before);
        EXPECT_EQ(m.ObjectCount, 2);
        EXPECT_EQ(m.SnapshotCount, snapshots);
        EXPECT_EQ(m.UndoSnapshotPending, 0);
    }
}

}  // namespace
}  // namespace kiv::test
