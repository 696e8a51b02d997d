// A recoloured object is drawn in its new colour at once.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "commands/attribute_commands.h"
#include "core/colour_text.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

class ObjectColourDrawingTest : public test::PickSceneTest {
protected:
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
    prefs().ColourNames[MixedColourIndex] = "65280";
    AppendSelectionEntry(model().ObjectListTail, model().SelectionHead, model().SelectionTail);
    prefs().SelectionPreset = 1;
    CmdChangeObjectColour();
    EXPECT_EQ(DrawnColours(), (std::set<int32_t>{ColourFromText("rot"), 65280}));
}

// A shaded drawing stays shaded, its fill found anew. The kept lines serve
// again only when no recoloured object shows its colour in them (an object
// without faces keeps its line colour over the fill).
TEST_F(ObjectColourDrawingTest, AShadedDrawingStaysShaded) {
    Build({"EW rot,1,Projekt", "STRECKE rot,1,Projekt", "  DEF(0,3,0,0,5,0)"});
    view().HiddenLineMode = 1;
    RegenerateState& r = regenerate();
    r.ShadingRequested = 1;
    RegenerateScene(nullptr);
    r.ShadingRequested = 0;
    ASSERT_EQ(r.DrawingShaded, 1);
    prefs().CurrentColourIndex = MixedColourIndex;
    prefs().ColourNames[MixedColourIndex] = "65280";

    struct Case {
        int recoloured;  // 1 the cube, 2 the segment
        bool keptLines;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.recoloured);
        const int shadings = recorder.shadings;
        constexpr int32_t Marker = 77;  // survives only in the kept list
        model().DisplayListHead->lineWidth = Marker;
        Objektdaten* object = ObjectNumber(c.recoloured);
        AppendSelectionEntry(object, model().SelectionHead, model().SelectionTail);
        prefs().SelectionPreset = 1;
        CmdChangeObjectColour();

        EXPECT_EQ(recorder.shadings, shadings + 1);
        EXPECT_EQ(r.DrawingShaded, 1);
        EXPECT_EQ(r.ShadingRequested, 0);
        EXPECT_EQ(r.ObjectColoursChanged, 0);
        EXPECT_EQ(model().DisplayListHead->lineWidth == Marker, c.keptLines);
        if (object->firstFace) EXPECT_EQ(object->firstFace->colour, 65280);
        else EXPECT_TRUE(DrawnColours().contains(65280));
    }
}

TEST_F(ObjectColourDrawingTest, ALineDrawingStaysUnshaded) {
    Build({"EW rot,1,Projekt"});
    view().HiddenLineMode = 1;
    RegenerateScene(nullptr);
    const int shadings = recorder.shadings;
    AppendSelectionEntry(model().ObjectListHead, model().SelectionHead, model().SelectionTail);
    prefs().SelectionPreset = 1;
    CmdChangeObjectColour();
    EXPECT_EQ(recorder.shadings, shadings);
    EXPECT_EQ(regenerate().DrawingShaded, 0);
}

}  // namespace
}  // namespace kiv
