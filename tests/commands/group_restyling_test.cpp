// The colour and transparency items of the group menu, run on the group the
// choice dialog gives: only the group's visible members change, and nothing
// changes for a locked group or a cancelled choice.

#include <gtest/gtest.h>

#include "commands/group_menu_commands.h"
#include "core/groups.h"
#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Object 1 in Projekt, 2 and 3 in Dach, 4 in Keller.
const std::vector<std::string> Scene = {"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)", "STRECKE rot,1,Dach",
                                        "  DEF(0,1,3,0,5,3)",    "STRECKE blau,2,Dach", "  DEF(0,1,4,0,5,4)",
                                        "STRECKE rot,1,Keller",  "  DEF(0,1,5,0,5,5)"};

// Four segments in three groups, with the current colour set after they are built, so a changed
// object can be told from one that kept its header's colour. A single list of colour and
// transparency per object shows changes to the wrong attribute as well as to the wrong object.
class GroupRestylingTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        ResetGroupList();
        prefs().CurrentLanguage = 0;
        prefs().ActiveGroup = 1;
        prefs().ActiveGroupName = "Projekt";
        Build(Scene);
        // The colour item takes the current colour from the preferences, so the index and the name
        // stored under it are both set; "255" is none of the scene's own colours.
        prefs().CurrentColourIndex = MixedColourIndex;
        prefs().ColourNames[MixedColourIndex] = "255";
    }
    static std::vector<std::string> ColoursAndTransparencies() {
        std::vector<std::string> found;
        for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            found.push_back(o->colourName + " " + std::to_string(o->transparency));
        return found;
    }
};

TEST_F(GroupRestylingTest, TheChosenGroupsVisibleMembersTakeTheColourOrTransparency) {
    struct Case {
        const char* name;
        int item;
        GroupChoice choice;
        std::vector<std::string> expected;
        bool lockKeller = false;
        bool fadeThird = false;
    };
    const std::vector<Case> cases = {
        {"colour", ColourGroupItem, {true, "Dach", ""}, {"rot 0", "255 0", "255 0", "rot 0"}},
        {"transparency", TransparencyGroupItem, {true, "Dach", ""}, {"rot 0", "rot 40", "blau 40", "rot 0"}},
        {"a faded member stays", ColourGroupItem, {true, "Dach", ""}, {"rot 0", "255 0", "blau 0", "rot 0"}, false,
         true},
        {"a locked group stays", ColourGroupItem, {true, "Keller", ""}, {"rot 0", "rot 0", "blau 0", "rot 0"}, true},
        {"a cancelled choice", TransparencyGroupItem, {false, "Dach", ""}, {"rot 0", "rot 0", "blau 0", "rot 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // every case from the start-up state
        SetUp();
        // Empties the logged requests, so the count of one further down belongs to this case
        // alone.
        ui.clear();
        // Writes the lock straight into Keller's single member; the restyling has to respect the
        // sign of the group number.
        if (c.lockKeller) ObjectNumber(4)->group = -3;
        if (c.fadeThird) {
            // The visible flag and the counter of hidden objects belong together, so fading by
            // hand has to change both.
            ObjectNumber(3)->visible = 0;
            ++model().HiddenObjectCount;
        }
        ui.queueGroupChoice(c.choice);
        std::vector<int32_t> shown;
        // The callback stands in for the transparency dialog: it notes the current value it is
        // shown and answers 40, which appears in the expected lists.
        RunGroupRestyleItem(c.item, [&shown](int32_t current) -> std::optional<int32_t> {
            shown.push_back(current);
            return 40;
        });
        EXPECT_EQ(ColoursAndTransparencies(), c.expected);
        // Dach has two members, but the value is asked for once and applied to both. The colour
        // item and a cancelled group choice never reach the callback.
        EXPECT_EQ(shown.size(), c.item == TransparencyGroupItem && c.choice.ok ? 1u : 0u);
        // No selection may be left behind, whether the group was changed, locked or not chosen at
        // all; a leftover preset would be taken up by the next command.
        EXPECT_EQ(model().SelectionHead, nullptr);
        EXPECT_EQ(prefs().SelectionPreset, 0);
        ASSERT_EQ(ui.groupRequests().size(), 1u);
        EXPECT_EQ(ui.groupRequests()[0].title,
                  c.item == ColourGroupItem ? "! change color" : "! set transparency (VRML)");
    }
}

}  // namespace
}  // namespace kiv
