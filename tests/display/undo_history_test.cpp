// The undo history: snapshots of the protocol, undo, redo, the jump back to the
// start and the restore of any snapshot.

#include "display/undo_history.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "regenerate_fixture.h"

namespace kiv {
namespace {

using test::RegenerateTest;

// A line segment with whole-number end points.
struct Segment {
    int a[3];
    int b[3];
    std::string group = "Projekt";

    std::vector<std::string> Lines() const {
        auto n = [](int v) { return std::to_string(v); };
        return {"STRECKE rot,1," + group, "  DEF(" + n(a[0]) + "," + n(a[1]) + "," + n(a[2]) + "," + n(b[0]) + "," +
                                               n(b[1]) + "," + n(b[2]) + ")"};
    }
};

// The history as a plain list of protocols with a 1-based current position.
struct HistoryOracle {
    std::vector<std::vector<Segment>> snapshots;
    size_t current = 0;
    std::vector<Segment> shown;

    void Append(const Segment& s) {
        shown.push_back(s);
        snapshots.insert(snapshots.begin() + static_cast<long>(current), shown);
        ++current;
    }
    void Show(size_t position) {
        current = position;
        shown = snapshots[current - 1];
    }
    void Undo() {
        if (current > 1) Show(current - 1);
    }
    void UndoAll() {
        if (current > 1) Show(1);
    }
    void Redo() {
        if (current < snapshots.size()) Show(current + 1);
    }

    static std::vector<std::string> Lines(const std::vector<Segment>& segments) {
        std::vector<std::string> lines;
        for (const Segment& s : segments)
            for (const std::string& line : s.Lines()) lines.push_back(line);
        return lines;
    }
    std::vector<std::array<Extended, 3>> Points() const {
        std::vector<std::array<Extended, 3>> points;
        for (const Segment& s : shown) {
            points.push_back({Extended(s.a[0]), Extended(s.a[1]), Extended(s.a[2])});
            points.push_back({Extended(s.b[0]), Extended(s.b[1]), Extended(s.b[2])});
        }
        return points;
    }
};

class UndoHistoryTest : public RegenerateTest {
protected:
    void Add(const Segment& s) {
        AppendAndRegenerate(s.Lines());
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
    }
    PRhistory* SnapshotAt(long n) { return At(n, model().SnapshotsHead, model().SnapshotsTail); }
    void ExpectConsistentHistory() {
        const ModelState& m = model();
        EXPECT_EQ(Length(m.SnapshotsHead, m.SnapshotsTail), m.SnapshotCount);
        EXPECT_EQ(IndexOf(m.CurrentSnapshot, m.SnapshotsHead, m.SnapshotsTail), m.CurrentSnapshotIndex);
    }
};

const Segment A{{0, 0, 0}, {1, 0, 0}};
const Segment B{{0, 0, 0}, {0, 2, 0}};
const Segment C{{1, 1, 1}, {3, 3, 3}};

TEST_F(UndoHistoryTest, RandomAppendsUndosAndRedosMatchAPlainListOfProtocols) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> coordinate(-9, 9);
    std::uniform_int_distribution<int> operation(0, 19);
    HistoryOracle oracle;
    for (int step = 0; step < 160; ++step) {
        const int op = operation(random);
        std::string what;
        if (op < 9) {
            Segment s{{coordinate(random), coordinate(random), coordinate(random)},
                      {coordinate(random), coordinate(random), coordinate(random)}};
            s.b[0] = s.a[0] + 1 + (s.b[0] & 3);  // never a segment of length 0
            oracle.Append(s);
            Add(s);
            what = "append";
        } else if (op < 14) {
            oracle.Undo();
            Undo();
            what = "undo";
        } else if (op < 19) {
            oracle.Redo();
            Redo();
            what = "redo";
        } else {
            oracle.UndoAll();
            UndoAll();
            what = "undo all";
        }
        const ModelState& m = model();
        ASSERT_EQ(ProtocolTexts(), HistoryOracle::Lines(oracle.shown)) << "step " << step << " " << what;
        ASSERT_EQ(ObjectPoints(), oracle.Points()) << "step " << step << " " << what;
        ASSERT_EQ(m.ProtocolLineCount, static_cast<int32_t>(oracle.shown.size() * 2));
        ASSERT_EQ(m.CurrentSnapshotIndex, static_cast<int32_t>(oracle.current)) << "step " << step;
        ASSERT_EQ(m.SnapshotCount, static_cast<int32_t>(oracle.snapshots.size()));
        for (size_t i = 0; i < oracle.snapshots.size(); ++i)
            ASSERT_EQ(SnapshotTexts(SnapshotAt(static_cast<long>(i) + 1)), HistoryOracle::Lines(oracle.snapshots[i]))
                << "step " << step << " snapshot " << i + 1;
        ExpectConsistentHistory();
    }
}

TEST_F(UndoHistoryTest, ThreeCommandsAndTwoUndosLeaveTheFirstSnapshot) {
    Add(A);
    Add(B);
    Add(C);
    EXPECT_EQ(model().SnapshotCount, 3);
    EXPECT_EQ(model().ProjectModified, 1);
    model().UndoSnapshotPending = 1;  // left over by a command: a replay records nothing
    Undo();
    Undo();
    EXPECT_EQ(ProtocolTexts(), A.Lines());
    EXPECT_EQ(model().CurrentSnapshotIndex, 1);
    EXPECT_EQ(model().LastKey, RestoreMarkerKey);
    EXPECT_EQ(model().ReinterpretPending, 0);
    const int groupsHidden = display.groupsDialogHidden;
    Undo();  // at the first snapshot nothing happens
    UndoAll();
    EXPECT_EQ(display.groupsDialogHidden, groupsHidden);
    EXPECT_EQ(ProtocolTexts(), A.Lines());
    EXPECT_EQ(model().SnapshotCount, 3);
    // A new change after the undo goes behind the current snapshot; the later
    // ones stay reachable by redo.
    Add(C);
    EXPECT_EQ(model().CurrentSnapshotIndex, 2);
    EXPECT_EQ(model().SnapshotCount, 4);
    Redo();
    EXPECT_EQ(ProtocolTexts(), HistoryOracle::Lines({A, B}));
    ExpectConsistentHistory();
}

TEST_F(UndoHistoryTest, RestoreShowsFadedObjectsAgainAndRestoresTheGroup) {
    AddGroup("Dach");
    Add(A);
    // Fade A out as the hide command does: a quote before each of its lines.
    Objektdaten* a = model().ObjectListHead;
    for (Texte* line : Walk(a->firstLine, a->lastLine)) line->line.insert(0, "\"");
    a->visible = 0;
    model().HiddenObjectCount = 1;
    prefs().ActiveGroup = 2;
    prefs().ActiveGroupName = "Dach";
    Segment roof = B;
    roof.group = "Dach";
    Add(roof);
    EXPECT_EQ(ProtocolTexts()[0], "\"STRECKE rot,1,Projekt");
    EXPECT_EQ(SnapshotTexts(model().CurrentSnapshot), HistoryOracle::Lines({A, roof}));
    EXPECT_EQ(model().CurrentSnapshot->activeGroup, 2);

    Undo();
    prefs().ActiveGroup = 2;  // empty after the undo: a snapshot stores group 1
    SaveUndoSnapshot();
    EXPECT_EQ(model().CurrentSnapshot->activeGroup, 1);
    Undo();
    Redo();
    Redo();
    EXPECT_EQ(ProtocolTexts(), HistoryOracle::Lines({A, roof}));
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(model().HiddenObjectCount, 0);
    EXPECT_EQ(model().ObjectListHead->visible, 1);
    EXPECT_EQ(prefs().ActiveGroup, 2);
    EXPECT_EQ(prefs().ActiveGroupName, "Dach");
    EXPECT_EQ(display.hint, "aktive Gruppe: Dach");
    EXPECT_EQ(ui.status(), ModelStatusText());
}

TEST_F(UndoHistoryTest, FailedRunRecordsNoStepAndKeepsTheCurrentSnapshot) {
    Add(A);
    PRhistory* before = model().CurrentSnapshot;
    ui.clear();
    AppendAndRegenerate({"STRECKE rot,1,Projekt", "  DEF(1,2,3"});
    EXPECT_EQ(regenerate().LastRunFailed, 1);
    EXPECT_EQ(model().UndoSnapshotPending, 0);
    EXPECT_EQ(model().SnapshotCount, 1);
    EXPECT_EQ(model().CurrentSnapshot, before);
    EXPECT_EQ(model().ObjectCount, 1);  // the older object is still drawn
    ASSERT_FALSE(ui.messages().empty());
    const MessageRequest& shown = ui.messages().front();
    EXPECT_EQ(shown.mode, MessageMode::Modal);
    EXPECT_EQ(shown.anchor, MessageAnchor::MainWindow);
    EXPECT_TRUE(shown.fixedPitch);
    const std::string tail = "\n" + MessageText(14);
    ASSERT_GT(shown.text.size(), tail.size());
    EXPECT_EQ(shown.text.substr(shown.text.size() - tail.size()), tail);
    // A later redraw records nothing either, and undo returns to the snapshot.
    RegenerateScene(nullptr);
    EXPECT_EQ(model().SnapshotCount, 1);
    Undo();
    EXPECT_EQ(model().CurrentSnapshot, before);
}

TEST_F(UndoHistoryTest, RestoreOfAFailingSnapshotDropsItAndKeepsAValidCurrent) {
    Add(A);
    Add(B);
    Add(C);
    PRhistory* first = SnapshotAt(1);
    PRhistory* third = SnapshotAt(3);
    // A bookmark whose lines no longer run: it goes, the current one stays.
    SnapshotAt(2)->lastLine->line = "  DEF(1,2,3";
    RestoreSnapshot(SnapshotAt(2));
    EXPECT_EQ(model().SnapshotCount, 2);
    EXPECT_EQ(model().CurrentSnapshot, third);
    ExpectConsistentHistory();

    // The current snapshot itself fails, as a failed Boolean operation restores
    // it: its predecessor becomes current.
    third->lastLine->line = "  DEF(1,2,3";
    RestoreSnapshot(model().CurrentSnapshot);
    EXPECT_EQ(model().SnapshotCount, 1);
    EXPECT_EQ(model().CurrentSnapshot, first);
    ExpectConsistentHistory();
    Undo();
    Redo();
    Add(C);
    EXPECT_EQ(model().SnapshotCount, 2);
    ExpectConsistentHistory();

    // The last snapshot left fails (it holds the broken line): the history is
    // empty, and the next snapshot starts it again.
    first->lastLine->line = "  DEF(1,2,3";
    RestoreSnapshot(first);
    EXPECT_EQ(model().SnapshotCount, 1);
    RestoreSnapshot(model().SnapshotsHead);
    EXPECT_EQ(model().SnapshotCount, 0);
    EXPECT_EQ(model().CurrentSnapshot, nullptr);
    ExpectConsistentHistory();
    Add(A);
    EXPECT_EQ(model().SnapshotCount, 1);
    EXPECT_EQ(model().CurrentSnapshot, model().SnapshotsHead);
    ExpectConsistentHistory();
}

TEST_F(UndoHistoryTest, RestoreOfAGoodSnapshotKeepsItWhateverTheDrawingDoes) {
    Add(A);
    Add(B);
    Undo();  // the restore marker holds
    ASSERT_EQ(model().LastKey, RestoreMarkerKey);
    displayBuild().VariableRedrawRunning = 1;  // keeps the marker through the rebuild
    RestoreSnapshot(SnapshotAt(2));
    displayBuild().VariableRedrawRunning = 0;
    EXPECT_EQ(model().SnapshotCount, 2);
    EXPECT_EQ(model().CurrentSnapshotIndex, 2);
    EXPECT_EQ(ProtocolTexts(), HistoryOracle::Lines({A, B}));
}

TEST_F(UndoHistoryTest, NothingIsRecordedWhileSuppressedOrRestoredOutsideTheHistory) {
    Add(A);
    model().SnapshotsSuppressed = 1;
    SaveUndoSnapshot();
    EXPECT_EQ(model().SnapshotCount, 1);
    model().SnapshotsSuppressed = 0;
    RestoreSnapshot(nullptr);
    EXPECT_EQ(ProtocolTexts(), A.Lines());
    model().CurrentSnapshotIndex = 0;
    RestoreSnapshot(model().SnapshotsHead);  // no current position: nothing
    EXPECT_EQ(model().LastKey, 0);
    model().CurrentSnapshotIndex = 1;
}

TEST_F(UndoHistoryTest, ShortMemoryRefusesTheSnapshotWithTheWarning) {
    // The request of a snapshot is 40 bytes a line; memory cannot be made short
    // on a machine where the largest request fits.
    if (EnoughMemory(INT32_MAX)) GTEST_SKIP() << "more than 2 GB available: the refusal cannot be forced";
    Add(A);
    const int32_t lines = model().ProtocolLineCount;
    model().ProtocolLineCount = INT32_MAX / 40 + 1;
    SaveUndoSnapshot();
    model().ProtocolLineCount = lines;
    EXPECT_EQ(model().SnapshotCount, 1);
    EXPECT_EQ(model().ErrorText, MessageText(230) + "\nMaximal 1\n" + MessageText(231));
}

}  // namespace
}  // namespace kiv
