// Bookmarks on the undo history: set on the current step, gone to by exact
// name (the step nearest the head wins), deleted one carrier at a time, and
// all deleted at once.

#include "commands/bookmarks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/list.h"
#include "display/regenerate_fixture.h"
#include "display/undo_history.h"
#include "protocol/project_management.h"

namespace kiv {
namespace {

class BookmarksTest : public test::RegenerateTest {
protected:
    // One segment per step, step k from (k,0,0) to (k,1,0).
    void AddStep(int k) {
        const std::string n = std::to_string(k);
        AppendAndRegenerate({"STRECKE rot,1,Projekt", "  DEF(" + n + ",0,0," + n + ",1,0)"});
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
    }
    void AddSteps(int count) {
        for (int k = 1; k <= count; ++k) AddStep(k);
    }
    static PRhistory* Step(long n) { return At(n, model().SnapshotsHead, model().SnapshotsTail); }
    // The model is what running the protocol of step n builds: n segments at x = 1..n.
    void ExpectModelOfStep(int n) {
        std::vector<std::array<Extended, 3>> points;
        for (int k = 1; k <= n; ++k) {
            points.push_back({Extended(k), 0, 0});
            points.push_back({Extended(k), 1, 0});
        }
        EXPECT_EQ(ObjectPoints(), points);
        EXPECT_EQ(model().CurrentSnapshot, Step(n));
        EXPECT_EQ(ProtocolTexts(), SnapshotTexts(Step(n)));
    }
    BookmarkNames names;
};

TEST_F(BookmarksTest, SetListsATrimmedNameOnceAndGoToRestoresItsStep) {
    AddSteps(3);
    Undo();  // step 2 on screen
    ASSERT_TRUE(SetBookmark(names, "  Dach "));
    EXPECT_EQ(Step(2)->name, "Dach");
    Redo();
    ASSERT_TRUE(SetBookmark(names, "Keller"));
    EXPECT_EQ(names, (BookmarkNames{"Dach", "Keller"}));
    ASSERT_TRUE(GoToBookmark("Dach"));
    ExpectModelOfStep(2);
    // Undo and redo go on from the restored step.
    Undo();
    ExpectModelOfStep(1);
    ASSERT_TRUE(GoToBookmark("Keller"));
    ExpectModelOfStep(3);
}

TEST_F(BookmarksTest, NamesAreComparedExactlyAndEmptyNamesAreRefused) {
    AddSteps(2);
    ASSERT_TRUE(SetBookmark(names, "Dach"));
    Undo();
    for (const char* typed : {"dach", " Dach", "Dach ", "", "DACH"}) {
        EXPECT_FALSE(GoToBookmark(typed)) << typed;
        EXPECT_EQ(model().CurrentSnapshot, Step(1)) << typed;
    }
    for (const char* typed : {"", "   "}) EXPECT_FALSE(SetBookmark(names, typed));
    EXPECT_EQ(names, (BookmarkNames{"Dach"}));
    EXPECT_TRUE(Step(1)->name.empty());
}

TEST_F(BookmarksTest, ASharedNameLeadsToTheEarlierStepUntilItIsDeletedThere) {
    AddSteps(3);
    UndoAll();
    ASSERT_TRUE(SetBookmark(names, "X"));  // step 1
    Redo();
    Redo();
    ASSERT_TRUE(SetBookmark(names, "X"));  // step 3
    EXPECT_EQ(names, (BookmarkNames{"X"}));
    ASSERT_TRUE(GoToBookmark("X"));
    ExpectModelOfStep(1);
    ASSERT_TRUE(DeleteBookmark(names, 0, "X"));
    EXPECT_TRUE(Step(1)->name.empty());
    EXPECT_EQ(Step(3)->name, "X");
    EXPECT_TRUE(names.empty());
    ASSERT_TRUE(GoToBookmark("X"));  // typed again
    ExpectModelOfStep(3);
}

TEST_F(BookmarksTest, DeleteNeedsASelectedEntryAndACarrier) {
    AddSteps(2);
    ASSERT_TRUE(SetBookmark(names, "A"));
    names.push_back("Ghost");  // listed, but its step has gone
    EXPECT_FALSE(DeleteBookmark(names, -1, "A"));
    EXPECT_FALSE(DeleteBookmark(names, 2, "A"));
    EXPECT_FALSE(DeleteBookmark(names, 1, "Ghost"));
    EXPECT_EQ(names, (BookmarkNames{"A", "Ghost"}));
    EXPECT_EQ(Step(2)->name, "A");
}

TEST_F(BookmarksTest, DeleteAllClearsEveryStepButNeedsAHistory) {
    AddSteps(3);
    for (int k = 3; k >= 1; --k) {
        ASSERT_TRUE(SetBookmark(names, "S" + std::to_string(k)));
        Undo();
    }
    ASSERT_TRUE(DeleteAllBookmarks(names));
    EXPECT_TRUE(names.empty());
    for (long n = 1; n <= 3; ++n) EXPECT_TRUE(Step(n)->name.empty());
    EXPECT_FALSE(GoToBookmark("S2"));

    NewProject();
    BookmarkNames kept{"old"};
    EXPECT_FALSE(DeleteAllBookmarks(kept));
    EXPECT_EQ(kept, (BookmarkNames{"old"}));
    // No step to carry a name: refused rather than lost.
    EXPECT_FALSE(SetBookmark(kept, "new"));
    EXPECT_EQ(kept, (BookmarkNames{"old"}));
    EXPECT_FALSE(GoToBookmark("old"));
}

}  // namespace
}  // namespace kiv
