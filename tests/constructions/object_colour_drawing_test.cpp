// A recoloured object is drawn in its new colour at once.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "constructions/attribute_commands.h"
#include "core/colour_text.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

class ObjectColourDrawingTest : public test::PickSceneTest {
protected:
    // The set drops repeats, so the test compares which colours are on show and not how many
    // segments carry each one; pen-up entries are moves and draw nothing.
    static std::set<int32_t> DrawnColours() {
        std::set<int32_t> colours;
        for (const DisplayListEntry* e = model().DisplayListHead; e; e = e->next)
            if (e->penDown) colours.insert(std::abs(e->colour));  // negative for objects without faces
        return colours;
    }
};

TEST_F(ObjectColourDrawingTest, TheDrawingShowsTheNewColour) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE rot,1,Projekt", "  DEF(0,0,1,0,4,1)"});
    const std::set<int32_t> red = {ColourFromText("rot")};
    ASSERT_EQ(DrawnColours(), red);
    prefs().CurrentColourIndex = MixedColourIndex;
    // The mixed slot holds its colour as a number in text form: 65280 is 255 * 256, full green.
    prefs().ColourNames[MixedColourIndex] = "65280";
    // Only the last of the two lines is selected, so the first must keep its red and the display
    // list must end with both colours.
    AppendSelectionEntry(model().ObjectListTail, model().SelectionHead, model().SelectionTail);
    prefs().SelectionPreset = 1;
    CmdChangeObjectColour();
    EXPECT_EQ(DrawnColours(), (std::set<int32_t>{ColourFromText("rot"), 65280}));
}

}  // namespace
}  // namespace kiv
