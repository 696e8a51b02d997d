// The group menu's line-width item (also the groups panel's icon): the chosen
// group's visible members take the current width in their header lines.

#include <gtest/gtest.h>

#include "commands/group_menu_commands.h"
#include "core/groups.h"
#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Object 1 in Projekt, 2 and 3 in Dach.
const std::vector<std::string> Scene = {"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)", "STRECKE rot,1,Dach",
                                        "  DEF(0,1,3,0,5,3)",    "STRECKE blau,2,Dach", "  DEF(0,1,4,0,5,4)"};

class GroupLineWidthTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        ResetGroupList();
        prefs().CurrentLanguage = 0;
        prefs().ActiveGroup = 1;
        prefs().ActiveGroupName = "Projekt";
        Build(Scene);
        prefs().CurrentLineWidth = 5;
    }
};

TEST_F(GroupLineWidthTest, TheChosenGroupTakesTheWidth) {
    for (const bool ok : {false, true}) {
        ui.queueGroupChoice({ok, "Dach", ""});
        RunGroupRestyleItem(LineWidthGroupItem, {});
        std::vector<std::string> expected = Scene;
        if (ok) {
            expected[2] = "STRECKE rot,5,Dach";
            expected[4] = "STRECKE blau,5,Dach";
        }
        EXPECT_EQ(ProtocolTexts(), expected) << ok;
        EXPECT_EQ(model().SelectionHead, nullptr);
        EXPECT_EQ(prefs().SelectionPreset, 0);
    }
}

}  // namespace
}  // namespace kiv
