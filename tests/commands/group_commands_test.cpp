// The group commands on a model built from protocol lines: locks, renaming,
// deleting, fading, the states table, and what survives undo and a saved file.

#include "commands/group_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>

#include "commands/group_menu_commands.h"
#include "commands/group_states.h"
#include "commands/object_fading.h"
#include "core/groups.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"
#include "protocol/project_file_writer.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Object 1 in Projekt by a header without a group field, 2 and 3 in Dach, 4 in Keller.
const std::vector<std::string> Scene = {"STRECKE rot",           "  DEF(0,1,1,0,5,1)",
                                        "STRECKE rot,1,Dach",    "  DEF(0,1,3,0,5,3)",
                                        "STRECKE blau,2,Dach",   "  DEF(0,1,4,0,5,4)",
                                        "STRECKE rot,1,Keller",  "  DEF(0,1,5,0,5,5)"};

// Each test starts from the same four objects in three groups, numbered in the order Projekt 1,
// Dach 2, Keller 3. An object's group field carries that number and turns negative when the group
// is locked, so one signed value tells both membership and lock. The three helpers walk the object
// list from head to tail, which lets a test compare whole vectors, one entry per object.
class GroupCommandsTest : public test::PickSceneTest {
protected:
    // The group list is reset before Build, because running the headers adds the groups by name
    // and so fixes their numbers. Language 0 settles the dialog texts that are compared further
    // down.
    void SetUp() override {
        PickSceneTest::SetUp();
        ResetGroupList();
        prefs().CurrentLanguage = 0;
        prefs().ActiveGroup = 1;
        prefs().ActiveGroupName = "Projekt";
        Build(Scene);
    }
    // The sign is kept on purpose: -2 means a member of group 2 that is locked.
    static std::vector<int> Numbers() {
        std::vector<int> numbers;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) numbers.push_back(o->group);
        return numbers;
    }
    // GroupName is asked with the positive number, so the lock sign is stripped first. Comparing
    // names as well as numbers shows whether a number still leads to the right entry of the list.
    static std::vector<std::string> MemberGroupNames() {
        std::vector<std::string> names;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            names.push_back(GroupName(std::abs(o->group)));
        return names;
    }
    // Takes the text of each object's first protocol line, not the fields of the object, since
    // that line is what a new run of the protocol starts from.
    static std::vector<std::string> Headers() {
        std::vector<std::string> headers;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) headers.push_back(o->firstLine->line);
        return headers;
    }
};

// Locking has to set the sign, not flip it: flipping twice would bring -2 back to 2 and leave the
// group open after two lock commands.
TEST_F(GroupCommandsTest, LockAndUnlockSetTheSignWhateverItWas) {
    enum Step { Lock, Unlock, FadeSecond, ShowSecond };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> numbers;
        char mark;
    };
    const std::vector<Case> cases = {
        {"lock twice stays locked", {Lock, Lock}, {1, -2, -2, 3}, 'x'},
        {"unlock twice stays unlocked", {Lock, Unlock, Unlock}, {1, 2, 2, 3}, ' '},
        {"a member faded while locking is locked too", {FadeSecond, Lock, ShowSecond}, {1, -2, -2, 3}, 'x'},
        {"unlock reaches a member faded out", {Lock, FadeSecond, Unlock, ShowSecond}, {1, 2, 2, 3}, ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a freshly built scene. The pair leaves the fixture set up, so the
        // framework's own TearDown after the test still has something to take down.
        TearDown();
        SetUp();
        // Has to be fetched after SetUp, which builds new objects; a pointer from the previous
        // case would be stale.
        Objektdaten* second = ObjectNumber(2);
        for (const Step s : c.steps) {
            if (s == Lock || s == Unlock) SetGroupLock(2, s == Lock);
            if (s == FadeSecond) FadeOutObject(second);
            if (s == ShowSecond) FadeInObject(second);
        }
        // In the third case object 2 is faded when the lock comes, both Dach members get -2, and
        // fading object 2 back in must not restore the old 2: {1, -2, -2, 3}.
        EXPECT_EQ(Numbers(), c.numbers);
        // The table is indexed by group number minus one, so entry 1 is Dach, and the first
        // character is its mark. Nothing refills the table here, so the commands themselves must
        // leave it current.
        EXPECT_EQ(groups().statusLines[1][0], c.mark);
        // A case that fades object 2 also shows it again, so the counter has to return to zero
        // even with a lock or unlock in between.
        EXPECT_EQ(model().HiddenObjectCount, 0);
    }
}

// Members refer to their group by number, so renaming leaves the numbers alone and changes the
// list and the header texts. The bare "STRECKE rot" of object 1 gains two fields, because the
// group name is the third one and the line width, here 1, has to stand before it.
TEST_F(GroupCommandsTest, RenamingKeepsTheMembersAndRewritesTheirHeaders) {
    ASSERT_TRUE(RenameGroup(1, "Ha us."));  // blanks and separators go
    EXPECT_TRUE(RenameGroup(2, "Dach2"));
    EXPECT_FALSE(RenameGroup(3, "Dach2"));  // listed
    EXPECT_FALSE(RenameGroup(4, "Neu"));    // no such group
    EXPECT_EQ(groups().names, (std::vector<std::string>{"Haus", "Dach2", "Keller"}));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 2, 3}));
    // The header without a group field keeps its name and colour.
    EXPECT_EQ(Headers(), (std::vector<std::string>{"STRECKE rot,1,Haus", "STRECKE rot,1,Dach2",
                                                   "STRECKE blau,2,Dach2", "STRECKE rot,1,Keller"}));
    // The preferences hold the active group's name beside its number, so renaming the active group
    // must update that copy too.
    EXPECT_EQ(prefs().ActiveGroupName, "Haus");
}

// With Dach gone, Keller moves from 3 to 2. For a locked member the number has to move towards
// zero, -3 to -2; subtracting one from the signed value would give -4, a group that does not
// exist.
TEST_F(GroupCommandsTest, DeletingAGroupMovesTheLaterGroupsUpLockedOrNot) {
    SetGroupLock(3, true);
    ASSERT_TRUE(DeleteGroupWithObjects("Dach"));
    EXPECT_EQ(groups().names, (std::vector<std::string>{"Projekt", "Keller"}));
    ASSERT_EQ(groups().statusLines.size(), 2u);
    // After the mark come the number of members and how many of them are faded: one object, none
    // faded. The line has moved up together with its lock mark.
    EXPECT_EQ(groups().statusLines[1], "x 1,0   Keller");
    EXPECT_EQ(Numbers(), (std::vector<int>{1, -2}));
    EXPECT_EQ(MemberGroupNames(), (std::vector<std::string>{"Projekt", "Keller"}));
    EXPECT_EQ(model().ObjectCount, 2);
    // Deleting the group of every visible object keeps its line.
    FadeOutGroup(FadeOutTheOthers, "Projekt");
    ASSERT_TRUE(DeleteGroupWithObjects("Projekt"));
    // The call returns true although the list is no shorter, so its result does not tell whether
    // the group's line is gone.
    EXPECT_EQ(groups().names.size(), 2u);
}

TEST_F(GroupCommandsTest, FadingOutAndInQuotesTheLinesAndKeepsOneGroupVisible) {
    FadeOutGroup(FadeOutTheGroup, "Dach");
    // Both Dach members are hidden, and the counter counts objects, not groups.
    EXPECT_EQ(model().HiddenObjectCount, 2);
    EXPECT_EQ(groups().statusLines[1], "- 2,2   Dach");
    // Texts 2 and 3 are the header and the DEF line of object 2. A leading quote marks the lines
    // of a faded object, and each line of the object needs its own.
    EXPECT_EQ(ProtocolTexts()[2], "\"STRECKE rot,1,Dach");
    EXPECT_EQ(ProtocolTexts()[3], "\"  DEF(0,1,3,0,5,3)");
    FadeOutGroup(FadeOutTheOthers, "Keller");
    // Object 1 is the one newly hidden. The two Dach members were faded before and must not be
    // counted again, so 2 becomes 3, not 5.
    EXPECT_EQ(model().HiddenObjectCount, 3);
    EXPECT_EQ(prefs().ActiveGroupName, "Keller");
    FadeOutGroup(FadeOutTheGroup, "Keller");  // the last visible object stays
    EXPECT_EQ(model().HiddenObjectCount, 3);
    FadeInGroup("Dach");
    // Fading in Dach takes its two objects off the count, 3 - 2 = 1, and leaves object 1 of
    // Projekt hidden. The group faded in also becomes the active one.
    EXPECT_EQ(model().HiddenObjectCount, 1);
    EXPECT_EQ(prefs().ActiveGroupName, "Dach");
    EXPECT_EQ(ProtocolTexts()[2], "STRECKE rot,1,Dach");
}

// The states depend on the group's lock, on its faded members and on whether the typed name is
// already listed. A first argument of 0 asks for all flags; any other value is the index of one
// flag plus one.
TEST_F(GroupCommandsTest, StatesFollowTheGroup) {
    prefs().ActiveGroup = 1;
    prefs().ActiveGroupName = "Projekt";
    // Dach, unlocked: no new name typed.
    GroupFlags f = GroupMenuStates(0, 2, 3, "Dach", "");
    EXPECT_EQ(f, (GroupFlags{false, false, true, true, false, true, true, false, true, true, false}));
    // A typed existing name allows moving, a new one new and rename.
    EXPECT_TRUE(GroupMenuStates(0, 2, 3, "Dach", "Keller")[GroupMove]);
    f = GroupMenuStates(0, 2, 3, "Dach", "Neu");
    // New and rename need a name that is free, move needs one that is listed, so a typed name
    // never allows both kinds here.
    EXPECT_TRUE(f[GroupNew] && f[GroupRename] && !f[GroupMove]);
    // Locked with a faded member: unlock, new and fade in only.
    FadeOutObject(ObjectNumber(2));
    SetGroupLock(2, true);
    f = GroupMenuStates(0, 2, 3, "Dach", "Neu");
    EXPECT_EQ(f, (GroupFlags{true, true, false, false, false, false, false, false, false, false, true}));
    // One flag asked: the others stay false.
    f = GroupMenuStates(GroupUnlock + 1, 2, 3, "Dach", "Neu");
    // Group and typed name are the same as in the call before, which gave three true flags; asked
    // for alone, unlock is the single one left.
    EXPECT_EQ(f, (GroupFlags{false, false, false, false, false, false, false, false, false, false, true}));
    // A single group: no fading, deleting or locking.
    f = GroupMenuStates(0, 1, 1, "Projekt", "");
    EXPECT_FALSE(f[GroupFadeIn] || f[GroupFadeOut] || f[GroupFadeOutRest] || f[GroupDelete] || f[GroupLock]);
}

// The lock is set before the rename, so one Undo takes back the rename while the lock has to
// outlast it.
TEST_F(GroupCommandsTest, RenameAndLockSurviveUndoAndRedo) {
    SetGroupLock(3, true);
    ASSERT_TRUE(RenameGroup(2, "Haus"));
    Undo();
    // The list as before the rename: no empty "Haus" left behind.
    EXPECT_EQ(groups().names, (std::vector<std::string>{"Projekt", "Dach", "Keller"}));
    // The member numbers are the same before and after the rename, so they could not show a failed
    // undo; the names do.
    EXPECT_EQ(MemberGroupNames(), (std::vector<std::string>{"Projekt", "Dach", "Dach", "Keller"}));
    EXPECT_EQ(Headers()[1], "STRECKE rot,1,Dach");
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 2, -3}));  // Keller stays locked
    Redo();
    // Haus must come back in second place. Appended at the end of the list it would no longer fit
    // the members that carry number 2.
    EXPECT_EQ(groups().names, (std::vector<std::string>{"Projekt", "Haus", "Keller"}));
    EXPECT_EQ(MemberGroupNames(), (std::vector<std::string>{"Projekt", "Haus", "Haus", "Keller"}));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 2, -3}));
}

// Each case queues the whole input first, clicks, then a key, then the dialog's choice, because
// ChangeGroupOfObjects reads it while it runs. The signed numbers of all objects and the header of
// object 1 then show what moved.
TEST_F(GroupCommandsTest, ChangingTheGroupOfChosenObjects) {
    enum Start { Plain, KellerLocked, SecondPreset };
    struct Case {
        const char* name;
        Start start;
        std::vector<int> clicks;  // segments clicked before Enter; -1 for Esc instead
        GroupChoice choice;
        std::vector<int> numbers;
        std::string firstHeader;
    };
    const std::vector<Case> cases = {
        {"picked objects move, a header without group field gets one", Plain, {1, 3}, {true, "Keller", ""},
         {3, 2, 3, 3}, "STRECKE rot,1,Keller"},
        {"into a locked group they come locked", KellerLocked, {1}, {true, "Keller", ""}, {-3, 2, 2, -3},
         "STRECKE rot,1,Keller"},
        {"a preset selection is taken without picks", SecondPreset, {}, {true, "Projekt", ""}, {1, 1, 2, 3},
         "STRECKE rot"},
        {"cancelled in the dialog nothing moves", Plain, {1}, {false, "Keller", ""}, {1, 2, 2, 3}, "STRECKE rot"},
        {"Esc while picking asks for no group", Plain, {-1}, {true, "Keller", ""}, {1, 2, 2, 3}, "STRECKE rot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Requests are counted as a difference, so those logged by earlier cases do not matter.
        const size_t asked = ui.groupRequests().size();
        if (c.start == KellerLocked) SetGroupLock(3, true);
        if (c.start == SecondPreset) {
            // A preset selection needs both the entry in the selection list and the preference
            // flag; with them the command takes object 2 without clicks or Enter.
            AppendSelectionEntry(ObjectNumber(2), model().SelectionHead, model().SelectionTail);
            prefs().SelectionPreset = 1;
        }
        // The segments run from y = 1 to y = 5 at x = 0 and differ in z, so (0, 3, z) is the
        // middle of one of them: segment 2 lies at z = 3, segment 3 at z = 4. The -1 for Esc makes
        // no click.
        for (const int k : c.clicks)
            if (k > 0) ClickAt({0, 3, k == 1 ? 1.0L : k == 2 ? 3.0L : k == 3 ? 4.0L : 5.0L});
        // 27 is Esc and 13 is Enter. The preset case gets no key, since nothing is picked there.
        if (c.start != SecondPreset) ui.queueKey(c.clicks == std::vector<int>{-1} ? 27 : 13);
        ui.queueGroupChoice(c.choice);
        ChangeGroupOfObjects();
        // Cleared by hand so that the flag does not carry over into the next case, which has to
        // pick its objects.
        prefs().SelectionPreset = 0;
        EXPECT_EQ(Numbers(), c.numbers);
        EXPECT_EQ(Headers()[0], c.firstHeader);
        // Esc ends the command before the dialog opens, whereas cancelling inside the dialog still
        // counts as one request.
        EXPECT_EQ(ui.groupRequests().size() - asked, c.clicks == std::vector<int>{-1} ? 0u : 1u);
    }
    // A move is one undo step.
    TearDown();
    SetUp();
    prefs().SelectionPreset = 1;
    AppendSelectionEntry(ObjectNumber(1), model().SelectionHead, model().SelectionTail);
    ui.queueGroupChoice({true, "Keller", ""});
    ChangeGroupOfObjects();
    prefs().SelectionPreset = 0;
    // Checked before Undo, since otherwise a move that never happened would pass for one taken
    // back.
    ASSERT_EQ(Numbers(), (std::vector<int>{3, 2, 2, 3}));
    Undo();
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 2, 3}));
    // Undo has to restore the header text as well, removing the width and group fields that the
    // move added.
    EXPECT_EQ(Headers()[0], "STRECKE rot");
}

// Adds a temporary folder of its own for each test, so saved files neither collide between runs
// nor stay behind. Open loads a file behind the current protocol, as needed both for an empty
// project and for adding to one.
class SavedGroupsTest : public GroupCommandsTest {
protected:
    void SetUp() override {
        GroupCommandsTest::SetUp();
        // mkdtemp replaces the six X in place, so it needs a writable buffer; afterwards the
        // member itself holds the real folder name.
        folder_ = (fs::temp_directory_path() / "kiv-groups-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    }
    void TearDown() override {
        // With an error code remove_all reports a failed removal without throwing, so cleaning up
        // cannot end the test run.
        std::error_code error;
        fs::remove_all(folder_, error);
        GroupCommandsTest::TearDown();
    }
    std::string File(const char* name) const { return folder_ + "/" + name; }
    // Counts lock lines by their exact start, apostrophe and trailing blank included; each match
    // adds 1. A file that cannot be opened gives 0, so the tests assert that saving worked first.
    static int LockLinesIn(const std::string& file) {
        std::ifstream in(file);
        int count = 0;
        for (std::string line; std::getline(in, line);) count += line.starts_with("'GESPERRT ");
        return count;
    }
    // Opens the file after the current protocol and runs what it added.
    static void Open(const std::string& file) {
        // The old tail must be noted before loading, since the file's lines are appended after it.
        // An empty protocol has no tail, and then the run starts at the head.
        Texte* before = model().ProtocolTail;
        std::string caption;
        // A failed ASSERT here leaves this helper but not the calling test, which goes on to its
        // own checks.
        ASSERT_TRUE(OpenProjectFile(file, caption)) << model().ErrorText;
        RegenerateScene(before ? before->next : model().ProtocolHead);
    }

private:
    std::string folder_;
};

// Haus is faded out and in again and must leave no trace, while Projekt is still faded when the
// file is written. Names, numbers and the lock therefore have to come from the file alone once the
// project is started anew.
TEST_F(SavedGroupsTest, NamesLocksAndFadingSurviveASavedFile) {
    const std::string file = File("gruppen.kvp");
    SetGroupLock(3, true);
    ASSERT_TRUE(RenameGroup(2, "Haus"));
    FadeOutGroup(FadeOutTheGroup, "Haus");
    FadeInGroup("Haus");
    FadeOutGroup(FadeOutTheGroup, "Projekt");
    // Queued before SaveProject, which asks the question while it runs because object 1 is faded.
    ui.queueAnswer(Answer::Yes);  // save the faded object too
    ASSERT_TRUE(SaveProject(file));
    EXPECT_EQ(LockLinesIn(file), 1);
    StartNewProject();
    Open(file);
    // Object 1 was saved as faded and still counts as an object after loading.
    EXPECT_EQ(model().ObjectCount, 4);
    EXPECT_EQ(groups().names, (std::vector<std::string>{"Projekt", "Haus", "Keller"}));
    EXPECT_EQ(MemberGroupNames(), (std::vector<std::string>{"Projekt", "Haus", "Haus", "Keller"}));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 2, -3}));
    // The table is refilled from the loaded objects before its lock mark is read.
    FillGroupCountsList();
    EXPECT_EQ(groups().statusLines[2][0], 'x');
    // Saved again, the lock is written once, not once more for the line read.
    ui.queueAnswer(Answer::Yes);
    ASSERT_TRUE(SaveProject(file));
    EXPECT_EQ(LockLinesIn(file), 1);
}

TEST_F(SavedGroupsTest, AFileAddedToAProjectLocksOnlyItsGroup) {
    const std::string file = File("keller.kvp");
    SetGroupLock(3, true);
    ASSERT_TRUE(SaveProject(file));
    StartNewProject();
    Build({"STRECKE blau,1,Garten", "  DEF(0,1,7,0,5,7)"});
    Open(file);
    // Projekt is shared by name, Dach and Keller are appended after Garten. Keller was group 3
    // when saved and is 4 here, so the lock in the file has to find its group by name, not by
    // number.
    EXPECT_EQ(groups().names, (std::vector<std::string>{"Projekt", "Garten", "Dach", "Keller"}));
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 1, 3, 3, -4}));
    // Unlocked, the group stays so through full runs and the undo of later steps.
    SetGroupLock(4, false);
    // Gives Undo a step that has nothing to do with groups, so a lock that came back could not be
    // part of what was undone.
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,8,0,5,8)"});
    Undo();  // a full run of the protocol
    // The run passes the loaded lock line again, yet Keller has to stay at 4, not return to -4.
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 1, 3, 3, 4}));
    ASSERT_TRUE(SaveProject(file));
    EXPECT_EQ(LockLinesIn(file), 0);
}

// Each menu item takes its answer from the queue of group choices, in the order queued. The
// ChangeGroupItem asks twice, first for the source group and then for the destination.
TEST_F(GroupCommandsTest, MenuItemsAskForTheGroupInTheChoiceDialog) {
    ui.queueGroupChoice({true, "", "a b.c"});
    RunGroupMenuItem(NewGroupItem);
    // The blank and the dot are dropped from "a b.c", as in renaming, and the new group is
    // appended after the three of the scene.
    EXPECT_EQ(GroupNumber("abc"), 4);
    EXPECT_EQ(prefs().ActiveGroupName, "Projekt");  // a new group is not active
    ui.queueGroupChoice({true, "Keller", ""});
    RunGroupMenuItem(LockGroupItem);
    EXPECT_LT(ObjectNumber(4)->group, 0);
    ui.queueGroupChoice({true, "Keller", ""});
    RunGroupMenuItem(ActivateGroupItem);  // a locked group is not activated
    EXPECT_EQ(prefs().ActiveGroupName, "Projekt");
    ui.queueGroupChoice({true, "Keller", ""});
    ui.queueGroupChoice({true, "Dach", ""});
    RunGroupMenuItem(ChangeGroupItem);  // out of a locked group: refused
    // The minus turns the locked member's -3 into the number that GroupName looks up.
    EXPECT_EQ(GroupName(-ObjectNumber(4)->group), "Keller");
    // One request each for new, lock and activate and two for the change, so the refused change
    // had still asked for its destination.
    ASSERT_EQ(ui.groupRequests().size(), 5u);
    EXPECT_EQ(ui.groupRequests()[0].title, "! new layer");
    EXPECT_EQ(ui.groupRequests()[0].mode, GroupChoiceMode::NewName);
    EXPECT_EQ(ui.groupRequests()[4].caption, "select destination layer");
}

}  // namespace
}  // namespace kiv
