// The drop-down group list of the view column.

#include "commands/group_list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/groups.h"
#include "core/preferences.h"
#include "core/query_test_objects.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Projekt with a visible object, Dach locked, Keller with only faded objects,
// Garten empty.
class GroupListBoxTest : public test::ModelTest {
protected:
    // The groups are added before the objects, so Dach is 2, Keller 3 and Garten 4 after the
    // Projekt that the reset leaves. The second argument of AddObject is the signed group number;
    // -2 puts the sphere into a locked Dach.
    void SetUp() override {
        ModelTest::SetUp();
        ResetGroupList();
        for (const char* name : {"Dach", "Keller", "Garten"}) AddGroup(name);
        test::AddObject("WUERFEL rot,1,Projekt");
        test::AddObject("KUGEL rot,1,Dach", -2);
        test::Fade(test::AddObject("PUNKT rot,1,Keller", 3));
    }
};

// Two characters stand before each name, the mark and a blank. Garten has no objects and so none
// that are visible, yet it gets no fading mark.
TEST_F(GroupListBoxTest, EntriesMarkLockedAndWhollyFadedGroups) {
    EXPECT_EQ(GroupListEntries(), (std::vector<std::string>{"  Projekt", "x Dach", "- Keller", "  Garten"}));
}

TEST_F(GroupListBoxTest, ALockedGroupIsNotActivated) {
    struct Case {
        int position;
        bool activated;
        const char* activeName;
    };
    // The steps build on each other: locked position 2 leaves Keller active from the step before,
    // and position 5, past the four groups, leaves Garten.
    for (const Case& c : {Case{3, true, "Keller"}, Case{2, false, "Keller"}, Case{4, true, "Garten"},
                          Case{5, false, "Garten"}, Case{1, true, "Projekt"}}) {
        EXPECT_EQ(ActivateListedGroup(c.position), c.activated) << c.position;
        EXPECT_EQ(prefs().ActiveGroupName, c.activeName) << c.position;
        // Number and name are stored separately and must change together.
        EXPECT_EQ(GroupName(prefs().ActiveGroup), c.activeName) << c.position;
    }
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(ActiveGroupHint(), "active layer: Projekt");
    prefs().CurrentLanguage = 1;
    EXPECT_EQ(ActiveGroupHint(), "aktive Gruppe: Projekt");
}

TEST_F(GroupListBoxTest, TheListStandsLeftOfTheColumnCentredOnTheLabel) {
    // Four groups and one line more, 13 + 2 pixels each; "Projekt" has seven characters.
    for (int fontHeight : {13, -13}) {
        // A negative font height counts by its size, so both signs give the same box.
        const ListBoxBounds b = LayoutGroupListBox(fontHeight, 400, 800);
        EXPECT_EQ(b.height, 75);
        // Half of 75 is rounded down to 37, which puts the top at 363.
        EXPECT_EQ(b.top, 400 - 37);
        EXPECT_EQ(b.width, 64);  // 7 x 0.7 x 13 = 63.7
        EXPECT_EQ(b.left, 800 - 64 - 6);
    }
}

}  // namespace
}  // namespace kiv
