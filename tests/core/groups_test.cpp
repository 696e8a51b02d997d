// The group list and the questions asked about the groups of the objects.

#include "core/groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/model_state.h"
#include "platform/display_services.h"
#include "query_test_objects.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using test::AddObject;
using test::Fade;

// Checks the list of group names with its parallel status lines, and the counts, locks and
// highlighting derived from the group number stored in each object. Group numbers are 1-based
// positions in the list, and a locked group is stored as the negative number in its objects. The
// list is shared state, so it is reset to its single default entry before each test, after the
// base fixture has set up the model. Tests on objects use a derived fixture that adds a second
// group and six objects.
class GroupsTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ResetGroupList();
    }
};

TEST_F(GroupsTest, ResetLeavesTheOneGroupProjekt) {
    AddGroup("Dach");
    ResetGroupList();
    EXPECT_EQ(groups().names, std::vector<std::string>{"Projekt"});
    EXPECT_EQ(groups().statusLines, std::vector<std::string>{"0,0  Projekt"});
}

TEST_F(GroupsTest, NumbersAndNamesByPosition) {
    AddGroup("Dach");
    // Positions count from 1, so this becomes group 3. Lookup by name is exact in case and
    // trailing spaces and yields -1 on a miss; lookup by number yields an empty name outside 1 to
    // 3.
    AddGroup("Wände");
    struct Case { const char* name; int number; };
    for (const Case& c : std::vector<Case>{{"Projekt", 1}, {"Dach", 2}, {"Wände", 3},
                                           {"projekt", -1}, {"PROJEKT", -1}, {"Projekt ", -1}, {"", -1}})
        EXPECT_EQ(GroupNumber(c.name), c.number) << c.name;
    struct NameCase { int number; const char* name; };
    for (const NameCase& c : std::vector<NameCase>{{1, "Projekt"}, {3, "Wände"}, {0, ""}, {-1, ""}, {4, ""}})
        EXPECT_EQ(GroupName(c.number), c.name) << c.number;
}

TEST_F(GroupsTest, AddGroupKeepsNamesAndStatusLinesInStep) {
    AddGroup("Dach");
    AddGroup("Dach");     // listed: nothing added
    AddGroup("Projekt");  // listed
    AddGroup("dach");     // another name: case counts
    EXPECT_EQ(groups().names, (std::vector<std::string>{"Projekt", "Dach", "dach"}));
    EXPECT_EQ(groups().statusLines, (std::vector<std::string>{"0,0  Projekt", "0,0  Dach", "0,0  dach"}));
}

TEST_F(GroupsTest, LongestNameCountsCharactersNotBytes) {
    // "Projekt" has 7 characters. Counting bytes would raise the result to 9 with the next name,
    // whose two non-ASCII letters take two bytes each in UTF-8.
    EXPECT_EQ(LongestGroupNameLength(), 7);
    AddGroup("Äußeres");  // 7 characters in 9 bytes
    EXPECT_EQ(LongestGroupNameLength(), 7);
    AddGroup("Erdgeschoß");
    EXPECT_EQ(LongestGroupNameLength(), 10);
    groups().names.clear();
    EXPECT_EQ(LongestGroupNameLength(), 0);
}

// Group 1: two visible objects, one faded, a visible text object.
// Group 2, locked: one visible object, one faded text object.
class GroupModelTest : public GroupsTest {
protected:
    void SetUp() override {
        GroupsTest::SetUp();
        AddGroup("Dach");
        a = AddObject("WUERFEL rot,1,Projekt");
        b = AddObject("KUGEL rot,1,Projekt");
        c = AddObject("PUNKT rot,1,Projekt");
        Fade(c);
        text1 = AddObject("TEXT schwarz,1,Projekt", 1, true);
        // The stored -2 makes group 2 a locked one from the start; its text object below must
        // carry the same sign.
        d = AddObject("PR6G2 blau,1,Dach", -2);
        text2 = AddObject("TEXT schwarz,1,Dach", -2, true);
        Fade(text2);
    }
    Objektdaten *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    Objektdaten *text1 = nullptr, *text2 = nullptr;
};

TEST_F(GroupModelTest, CountGroupObjectsComparesTheStoredNumber) {
    struct Case { int mode; int group; int count; };
    // Group 1 holds a, b, c and text1, of which only c is faded: 4 in all, 3 visible. The sign is
    // part of the comparison, so the two members of the locked group are found under -2 and not
    // under 2.
    for (const Case& k : std::vector<Case>{{CountAllMembers, 1, 4},
                                           {CountVisibleMembers, 1, 3},
                                           {CountFadedMembers, 1, 1},
                                           {CountAllMembers, 2, 0},  // locked: stored as -2
                                           {CountAllMembers, -2, 2},
                                           {CountFadedMembers, -2, 1},
                                           {CountAllMembers, 3, 0}})
        EXPECT_EQ(CountGroupObjects(k.mode, k.group), k.count) << k.mode << " " << k.group;
}

TEST_F(GroupModelTest, CountGroupObjectsIsZeroWhenEveryGeometricObjectIsFaded) {
    Fade(a);
    Fade(b);
    // With c faded by the fixture, no geometric object of the whole model is visible now. The
    // counts drop to 0 although group 1 still has four members, three of them faded.
    Fade(d);  // text1 stays visible
    EXPECT_EQ(CountGroupObjects(CountAllMembers, 1), 0);
    EXPECT_EQ(CountGroupObjects(CountFadedMembers, 1), 0);
}

TEST_F(GroupModelTest, GroupObjectCountsIgnoreTheSign) {
    struct Case { int group; GroupCounts counts; };
    // Texts are counted apart from the other objects, and both totals include the faded ones:
    // group 1 has 3 objects with c faded, plus 1 visible text. Group 2 is asked for as 2 although
    // its members store -2.
    for (const Case& k : std::vector<Case>{{1, {3, 1, false, 0, 1}},
                                           {2, {1, 0, true, 1, 1}},
                                           {3, {0, 0, false, 0, 0}}}) {
        GroupCounts got = GroupObjectCounts(k.group);
        EXPECT_EQ(got.objects, k.counts.objects) << k.group;
        EXPECT_EQ(got.fadedObjects, k.counts.fadedObjects) << k.group;
        EXPECT_EQ(got.locked, k.counts.locked) << k.group;
        EXPECT_EQ(got.fadedTexts, k.counts.fadedTexts) << k.group;
        EXPECT_EQ(got.texts, k.counts.texts) << k.group;
    }
}

TEST_F(GroupModelTest, LocksAreReadFromNegativeNumbers) {
    EXPECT_TRUE(GroupLocked(2));
    EXPECT_FALSE(GroupLocked(1));
    EXPECT_FALSE(GroupLocked(-2));
    EXPECT_TRUE(AnyGroupLocked());
    // Both members must change sign, since one remaining -2 would still mark the group as locked.
    d->group = text2->group = 2;
    EXPECT_FALSE(GroupLocked(2));
    EXPECT_FALSE(AnyGroupLocked());
}

TEST_F(GroupModelTest, GroupsWithHiddenObjectsCountEachGroupOnce) {
    // Faded: c (group 1) and text2 (group 2, locked).
    EXPECT_EQ(CountGroupsWithHiddenObjects(0), 2);
    EXPECT_EQ(CountGroupsWithHiddenObjects(1), 2);
    d->group = text2->group = 2;
    b->visible = 0;
    text2->visible = 1;
    EXPECT_EQ(CountGroupsWithHiddenObjects(0), 1);  // b and c, both group 1
    // Group 2 has no hidden member at this point, so argument 0 still finds only group 1. Argument
    // 1 adds group 2 because d carries the negative number, visible or not.
    d->group = -2;
    EXPECT_EQ(CountGroupsWithHiddenObjects(0), 1);
    EXPECT_EQ(CountGroupsWithHiddenObjects(1), 2);  // the locked group counts too
}

TEST_F(GroupsTest, NoObjectsGiveNoCounts) {
    EXPECT_EQ(CountGroupObjects(CountAllMembers, 1), 0);
    EXPECT_EQ(CountGroupsWithHiddenObjects(1), 0);
    EXPECT_FALSE(AnyGroupLocked());
    GroupCounts counts = GroupObjectCounts(1);
    EXPECT_EQ(counts.objects + counts.texts, 0);
    EXPECT_FALSE(counts.locked);
}

TEST_F(GroupModelTest, ReapplyGroupLocksFollowsTheStatusMarkOnce) {
    AddGroup("Keller");
    Objektdaten* e = AddObject("WUERFEL grau,1,Keller", 3);
    Objektdaten* stray = AddObject("WUERFEL grau,1,", 7);  // no such group
    Objektdaten* none = AddObject("WUERFEL grau,1,", 0);
    d->group = text2->group = 2;  // unlocked by a re-run
    // Status lines are indexed from 0, so entry 1 belongs to group 2 and entry 2 to group 3. The
    // leading x asks for a lock, the leading dash for none.
    groups().statusLines[1] = "x 2,1     Dach";
    groups().statusLines[2] = "- 1,1     Keller";
    // The second run meets members already stored as -2 and must leave them so; merely flipping
    // the sign would unlock them again. Numbers without a status line, 7 and 0, stay as they are.
    for (int run = 0; run < 2; ++run) {
        ReapplyGroupLocks();
        EXPECT_EQ(d->group, -2) << run;
        EXPECT_EQ(text2->group, -2) << run;
        EXPECT_EQ(a->group, 1) << run;
        EXPECT_EQ(e->group, 3) << run;
        EXPECT_EQ(stray->group, 7) << run;
        EXPECT_EQ(none->group, 0) << run;
    }
}

// Stands in for the real display and keeps the highlighted objects in call order, so a test can
// compare both membership and sequence.
struct RecordingDisplay : DisplayServices {
    std::vector<Objektdaten*> highlighted;
    void highlightObject(Objektdaten* object) override { highlighted.push_back(object); }
    void drawMarkedSegments() override {}
    void drawPointMarkers(ListEnds<PointNode>) override {}
};

TEST_F(GroupModelTest, HighlightGroupObjectsDrawsTheVisibleMembersOnly) {
    RecordingDisplay display;
    setDisplayServices(&display);
    HighlightGroupObjects(1);
    EXPECT_EQ(display.highlighted, (std::vector<Objektdaten*>{a, b, text1}));
    display.highlighted.clear();
    HighlightGroupObjects(2);  // locked members too
    EXPECT_EQ(display.highlighted, std::vector<Objektdaten*>{d});
    display.highlighted.clear();
    HighlightGroupObjects(5);
    EXPECT_TRUE(display.highlighted.empty());
    // The registered display is a local variable, so it has to be deregistered before the test
    // returns, or the global pointer would dangle.
    setDisplayServices(nullptr);
    EXPECT_EQ(model().SelectionHead, nullptr);  // the selection is not touched
}

}  // namespace
}  // namespace kiv
