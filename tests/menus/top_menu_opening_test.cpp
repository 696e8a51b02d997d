// Opening a top menu: the window's steps in their order, the pop-up's marks
// and the last key forgotten, a width drawn thin restored, and each menu's
// own preparation.

#include "commands/command_id.h"
#include "menus/top_menu_opening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/view_drag.h"
#include "protocol/recent_projects.h"
#include "support/menu_command_fixture.h"

namespace kiv {
namespace {

// Opens top menus through PrepareTopMenu on a scene of three segments and looks at the state left
// behind. The fixture passes in four callbacks that write their names into steps_, so the order of
// the calls can be compared, while this recorder counts how often the recent projects are taken
// out of their menu. The tests first plant leftovers such as a picked object, a last key or a list
// of made objects, then check which of them a menu clears and which it keeps.
struct RecentItemsRecorder : RecentProjectsMenu {
    void removeItems() override { ++rebuilt; }
    void insertItems() override {}
    int rebuilt = 0;
};

class TopMenuOpeningTest : public test::MenuCommandTest {
protected:
    void SetUp() override {
        MenuCommandTest::SetUp();
        DrawSegments(3);
        setRecentProjectsMenu(&recent);
    }
    void TearDown() override {
        // The registered menu is a member of this fixture, so the pointer has to be withdrawn
        // before the fixture is destroyed.
        setRecentProjectsMenu(nullptr);
        MenuCommandTest::TearDown();
    }
    // The window's steps, noted in the order they run.
    MenuOpeningSteps Steps() {
        MenuOpeningSteps steps;
        steps.closeToolDialog = [this] { steps_.push_back("dialog"); };
        // Besides noting its name this step really cancels the running command. The other three
        // only record that they were called.
        steps.cancelRunningCommand = [this] {
            steps_.push_back("cancel");
            CancelRunningCommand();
        };
        steps.closeViewDialogs = [this] { steps_.push_back("views"); };
        steps.hideAllFlyouts = [this] { steps_.push_back("flyouts"); };
        return steps;
    }
    static void LeaveMarks() {
        // The width of -1 stands beside a saved width of 3, and the tests expect 3 to be current
        // again afterwards.
        prefs().CurrentLineWidth = -1;
        drawingInput().SavedLineWidth = 3;
        drawingInput().ShadedView = 1;
        PopupOn(Object(0));
        model().LastKey = 13;
    }
    RecentItemsRecorder recent;
    std::vector<std::string> steps_;
};

TEST_F(TopMenuOpeningTest, EveryTopMenuEndsWhatWasUnderWayAndForgetsThePopupMarks) {
    for (CommandId name : TopMenuNames()) {
        const std::optional<TopMenu> menu = TopMenuNamed(name);
        ASSERT_TRUE(menu) << name;
        LeaveMarks();
        steps_.clear();
        PrepareTopMenu(*menu, Steps());
        EXPECT_EQ(steps_, (std::vector<std::string>{"dialog", "cancel", "views", "flyouts"})) << name;
        EXPECT_EQ(prefs().CurrentLineWidth, 3) << name;
        EXPECT_EQ(prefs().SelectionPreset, 0) << name;
        EXPECT_EQ(pick().PickedObject, nullptr) << name;
        EXPECT_EQ(drawingInput().ShadedView, 0) << name;
        EXPECT_EQ(model().LastKey, 0) << name;
    }
    EXPECT_FALSE(TopMenuNamed(CommandId::NewProject));
}

TEST_F(TopMenuOpeningTest, TheTransformMenuSelectsTheVisibleUnlockedObjectsTheLastCommandMade) {
    // Object(2) is among the made objects but is left out for its negative group, so only
    // Object(1) remains to be selected.
    Object(2)->group = -1;  // a locked group
    MadeByLastCommand({Object(1), Object(2)});
    PrepareTopMenu(TopMenu::Transform, Steps());
    EXPECT_EQ(Selection(), (std::vector<Objektdaten*>{Object(1)}));

    // With one object left visible, that one, whatever the last command made.
    ClearSelection();
    Object(0)->visible = 0;
    Object(2)->visible = 0;
    // The count is set by hand to match the two objects hidden above. Object(1) is then the only
    // visible one, and it is selected although the last command made Object(0).
    model().HiddenObjectCount = 2;
    MadeByLastCommand({Object(0)});
    PrepareTopMenu(TopMenu::Transform, Steps());
    EXPECT_EQ(Selection(), (std::vector<Objektdaten*>{Object(1)}));
}

TEST_F(TopMenuOpeningTest, EachMenuPreparesOnlyItsOwnItems) {
    for (CommandId name : TopMenuNames()) {
        const TopMenu menu = *TopMenuNamed(name);
        // Planted anew for each menu, because the Model menu empties this list and a later
        // Transform menu would then find nothing to select.
        MadeByLastCommand({Object(0), Object(1)});
        recent.rebuilt = 0;
        PrepareTopMenu(menu, Steps());
        EXPECT_EQ(model().MadeObjectsHead == nullptr, menu == TopMenu::Model) << name;
        EXPECT_EQ(recent.rebuilt > 0, menu == TopMenu::File) << name;
        EXPECT_EQ(!Selection().empty(), menu == TopMenu::Transform) << name;
    }
}

// An animation keeps its last key and the objects the last command made.
TEST_F(TopMenuOpeningTest, DuringAnAnimationOnlyTheEndingStepsRun) {
    model().AnimationRunning = 1;
    LeaveMarks();
    MadeByLastCommand({Object(0)});
    // The Model menu is used because outside an animation it is the one that empties the list of
    // made objects, so a list that survives shows the animation's effect.
    PrepareTopMenu(TopMenu::Model, Steps());
    model().AnimationRunning = 0;
    EXPECT_EQ(steps_.size(), 4u);
    EXPECT_EQ(pick().PickedObject, nullptr);
    EXPECT_EQ(prefs().CurrentLineWidth, 3);
    EXPECT_EQ(model().LastKey, 13);
    EXPECT_NE(model().MadeObjectsHead, nullptr);
}

}  // namespace
}  // namespace kiv
