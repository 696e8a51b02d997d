// A run of the protocol stopped on request: inside a stoppable scope the
// lines stay as they were, the model holds the objects built before the stop,
// the snapshot due is recorded and a message says how many objects were not
// built; outside, and in a later rerun, every object is built.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/preferences.h"
#include "display/undo_history.h"
#include "regenerate_fixture.h"

namespace kiv {
namespace {

class StoppedRunTest : public test::RegenerateTest {
protected:
    void SetUp() override {
        RegenerateTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    void TearDown() override {
        InstallRunStopCheck(nullptr);
        RegenerateTest::TearDown();
    }
    // Every run stops once the next object after so many is begun.
    static void StopAfterObjects(int32_t count) {
        InstallRunStopCheck([count] { return StopCheck([count] { return model().ObjectCount > count; }); });
    }
    static std::vector<std::string> Segments(int count) {
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) {
            lines.push_back("STRECKE rot,1,Projekt");
            lines.push_back("  DEF(0,0,0," + std::to_string(i) + ",1,0)");
        }
        return lines;
    }
    bool SaidNotBuilt(int count) const {
        const std::string said = "objects not built: " + std::to_string(count);
        for (const MessageRequest& message : ui.messages())
            if (message.text.find(said) != std::string::npos) return true;
        return false;
    }
};

TEST_F(StoppedRunTest, AStopKeepsTheLinesAndTheObjectsBuiltAndARerunBuildsTheRest) {
    StopAfterObjects(2);
    const std::vector<std::string> lines = Segments(5);
    {
        StoppableRuns stoppable;
        AppendAndRegenerate(lines);
    }
    const ModelState& m = model();
    EXPECT_EQ(ProtocolTexts(), lines);
    EXPECT_EQ(m.ObjectCount, 2);
    EXPECT_EQ(m.ErrorCode, 0);
    EXPECT_EQ(regenerate().LastRunFailed, 0);
    EXPECT_EQ(regenerate().LastRunStopped, 1);
    EXPECT_TRUE(SaidNotBuilt(3));
    EXPECT_GT(display.lists, 0);  // what was built is drawn
    // The lines are the project: its step of the history holds all of them.
    ASSERT_EQ(m.SnapshotCount, 1);
    EXPECT_EQ(SnapshotTexts(m.CurrentSnapshot), lines);

    model().ReinterpretPending = 1;
    RegenerateScene(nullptr);  // outside a stoppable scope the run goes to its end
    EXPECT_EQ(m.ObjectCount, 5);
    EXPECT_EQ(regenerate().LastRunStopped, 0);
    EXPECT_EQ(ProtocolTexts(), lines);
}

TEST_F(StoppedRunTest, AStopBeforeTheFirstObjectLeavesAnEmptyModelAndTheLines) {
    StopAfterObjects(0);
    const std::vector<std::string> lines = Segments(3);
    StoppableRuns stoppable;
    AppendAndRegenerate(lines);
    EXPECT_EQ(ProtocolTexts(), lines);
    EXPECT_EQ(model().ObjectCount, 0);
    EXPECT_TRUE(SaidNotBuilt(3));
    EXPECT_EQ(regenerate().LastRunFailed, 0);
}

// Undo runs a snapshot again: a stop keeps the snapshot, its lines and the
// history; redo and undo go on from the step restored.
TEST_F(StoppedRunTest, AStoppedUndoKeepsTheHistory) {
    const std::vector<std::string> lines = Segments(3);
    for (size_t i = 0; i < lines.size(); i += 2) AppendAndRegenerate({lines[i], lines[i + 1]});
    ASSERT_EQ(model().SnapshotCount, 3);
    StopAfterObjects(1);
    Undo();
    const ModelState& m = model();
    EXPECT_EQ(ProtocolTexts(), std::vector<std::string>(lines.begin(), lines.begin() + 4));
    EXPECT_EQ(m.ObjectCount, 1);
    EXPECT_TRUE(SaidNotBuilt(1));
    EXPECT_EQ(m.SnapshotCount, 3);
    EXPECT_EQ(m.CurrentSnapshotIndex, 2);

    InstallRunStopCheck(nullptr);
    Redo();
    EXPECT_EQ(ProtocolTexts(), lines);
    EXPECT_EQ(m.ObjectCount, 3);
    EXPECT_EQ(m.CurrentSnapshotIndex, 3);
}

}  // namespace
}  // namespace kiv
