// The engine through its entry with no window but the headless one: a failure
// comes back as a value and nothing reaches the user or the model's error
// fields; the command layer then restores the operands and keeps the codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_working_lists.h"
#include "protocol/object_store.h"
#include "support/boolean_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

const std::vector<std::string> CubeA{"EW rot,1,Projekt", "  S(2,2,2)"};               // [0,2]^3
const std::vector<std::string> CubeB{"EW rot,1,Projekt", "  S(2,2,2)", "  T(1,1,1)"};  // [1,3]^3

class BooleanEngineEntryTest : public BooleanModelTest {
protected:
    static void BuildOperands(bool both = true) {
        ASSERT_TRUE(RunProtocolLines(CubeA));
        if (both) {
            ASSERT_TRUE(RunProtocolLines(CubeB));
        }
        SelectAll();
    }
    static bool RunListsEmpty() {
        const BooleanWorkingLists& w = booleanLists();
        const BooleanEngineState& e = booleanEngine();
        return !w.FaceSwitchesHead && !w.PendingPiecesHead && !w.DeferredEndPointsHead && !w.CoplanarFacePairsHead &&
               !w.DeleteListHead && !w.PointsToCheckHead && !w.KeptPointsHead && !e.SectionPointsHead &&
               !e.SectionEdgesHead;
    }
    static std::vector<std::string> ProtocolTexts() {
        std::vector<std::string> lines;
        const ModelState& m = model();
        if (m.ProtocolHead)
            for (const Texte* t : Walk(m.ProtocolHead, m.ProtocolTail)) lines.push_back(t->line);
        return lines;
    }
    static std::vector<Vector3> Points() {
        std::vector<Vector3> points;
        const ModelState& m = model();
        for (const PointNode* p : Walk(m.PointListHead, m.PointListTail)) points.push_back(p->position);
        return points;
    }
};

// Esc asked for at the control's first poll (crossing faces) or its tenth
// (splitting edges), and a union of one operand: each a failure value, with
// the run's own lists freed and not a word to the window or the error fields.
TEST_F(BooleanEngineEntryTest, AFailureComesBackAsAValue) {
    struct Case {
        const char* name;
        bool bothOperands;
        int pollsBeforeEsc;  // negative: never
        Fault fault;
    };
    const Case cases[] = {
        {"Esc while crossing faces", true, 0, Fault::Cancelled},
        {"Esc while splitting edges", true, 9, Fault::Cancelled},
        {"one operand", false, -1, Fault::BadOperands},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel();
        ClearProtocolAndHistory();
        headless.clear();
        BuildOperands(c.bothOperands);
        ModelState& m = model();
        m.ErrorCode = 0;
        m.ErrorText.clear();
        m.LastKey = 0;
        int polls = 0;
        RunControl control;
        control.cancelRequested = [&] { return c.pollsBeforeEsc >= 0 && polls++ >= c.pollsBeforeEsc; };
        const Outcome<BooleanRunResult> run = RunBooleanEngine({BooleanUnion, m.BooleanFactor}, control);
        ASSERT_FALSE(run.ok());
        EXPECT_EQ(run.failure().fault, c.fault);
        EXPECT_TRUE(RunListsEmpty());
        EXPECT_TRUE(headless.messages().empty());
        EXPECT_TRUE(headless.statusHistory().empty());
        EXPECT_EQ(m.ErrorCode, 0);
        EXPECT_EQ(m.ErrorText, "");
        EXPECT_EQ(m.LastKey, 0);
    }
}

// A run that goes through reports its steps in order and how far the
// splitting is, still without the window.
TEST_F(BooleanEngineEntryTest, TheStepsAndTheShareDoneGoThroughTheControl) {
    BuildOperands();
    std::vector<int> steps;
    std::vector<int> shares;
    RunControl control;
    control.stepBegun = [&](int step) { steps.push_back(step); };
    control.progress = [&](int percent) { shares.push_back(percent); };
    const Outcome<BooleanRunResult> run = RunBooleanEngine({BooleanUnion, model().BooleanFactor}, control);
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run.value().intersectionEdgeCount, 6);
    EXPECT_FALSE(run.value().flushContact);
    EXPECT_EQ(steps, (std::vector<int>{BooleanCrossingStep, BooleanBetweenSteps, BooleanSplittingStep,
                                       BooleanSettlingStep}));
    ASSERT_FALSE(shares.empty());
    EXPECT_EQ(shares.front(), 0);
    for (const int share : shares) EXPECT_TRUE(share >= 0 && share <= 100) << share;
    EXPECT_TRUE(headless.statusHistory().empty());
}

// Through the command layer the same Esc puts the operands back as they were
// and keeps the program's code for it; only the status line tells.
TEST_F(BooleanEngineEntryTest, TheCommandLayerRestoresTheOperands) {
    prefs().CurrentLanguage = 0;
    BuildOperands();
    SaveUndoSnapshot();
    const std::vector<std::string> protocol = ProtocolTexts();
    const std::vector<Vector3> points = Points();
    headless.clear();
    headless.pressEscapeAfterPolls(3);
    const Outcome<BooleanRecord> done = ApplyBooleanOperation({BooleanUnion, "rot", 1, 1}, false);
    ASSERT_FALSE(done.ok());
    EXPECT_EQ(done.failure().fault, Fault::Cancelled);
    ModelState& m = model();
    EXPECT_EQ(m.ErrorCode, BooleanCancelledCode);
    EXPECT_EQ(ProtocolTexts(), protocol);
    EXPECT_EQ(m.ObjectCount, 2);
    const std::vector<Vector3> after = Points();
    ASSERT_EQ(after.size(), points.size());
    for (size_t k = 0; k < points.size(); ++k) EXPECT_TRUE(PointsEqual(after[k], points[k])) << k;
    EXPECT_TRUE(RunListsEmpty());
    EXPECT_TRUE(headless.messages().empty());
    const std::vector<std::string>& shown = headless.statusHistory();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Boolean operation cancelled"), shown.end());
}

}  // namespace
}  // namespace kiv::test
