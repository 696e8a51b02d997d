// Changing the line width of chosen objects: the header lines, the drawing's
// display list and a new run of the protocol all carry the new width.

#include "commands/line_width_command.h"

#include <gtest/gtest.h>

#include <set>

#include "core/object_lists.h"
#include "core/preferences.h"
#include "dialogs/protocol_text_run.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// The two headers start with different widths, 1 for the cube and 2 for the segment, so a test can
// tell which of them a command has touched.
const std::vector<std::string> Scene = {"EW rot,1,Projekt", "  T(0,2,0)", "STRECKE blau,2,Projekt",
                                        "  DEF(0,0,0,0,1,1)"};

class LineWidthCommandTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        Build(Scene);
    }
    static void Choose(std::initializer_list<int> numbers) {
        ModelState& m = model();
        // The selection list is built directly from object numbers, which count from 1 in the
        // order of Scene. SelectionPreset then tells the command that its objects are already
        // chosen, so no clicks have to be scripted.
        for (const int n : numbers) AppendSelectionEntry(ObjectNumber(n), m.SelectionHead, m.SelectionTail);
        prefs().SelectionPreset = 1;
    }
    static std::set<int32_t> DrawnWidths() {
        std::set<int32_t> widths;
        for (const DisplayListEntry* e = model().DisplayListHead; e; e = e->next)
            if (e->penDown) widths.insert(e->lineWidth);
        return widths;
    }
};

TEST_F(LineWidthCommandTest, EveryWidthGoesIntoHeaderAndDrawing) {
    // The scene is not rebuilt between passes, so each width replaces that of the pass before. The
    // objects are chosen again each time because the command leaves the selection empty, as the
    // last check of the pass shows.
    for (int32_t width = 1; width <= 5; ++width) {
        prefs().CurrentLineWidth = width;
        Choose({1, 2});
        CmdChangeLineThickness();
        const std::string w = std::to_string(width);
        EXPECT_EQ(ProtocolTexts(), (std::vector<std::string>{"EW rot," + w + ",Projekt", Scene[1],
                                                             "STRECKE blau," + w + ",Projekt", Scene[3]}));
        // A set with one member means that no stroke of either object kept another width.
        EXPECT_EQ(DrawnWidths(), std::set<int32_t>{width});
        ASSERT_TRUE(RerunWholeProtocol());
        for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) EXPECT_EQ(o->lineWidth, width);
        EXPECT_EQ(model().SelectionHead, nullptr);
    }
}

// Only the chosen object changes, and undo brings the old width back.
TEST_F(LineWidthCommandTest, OnlyTheChosenObjectChangesAndUndoRestoresIt) {
    prefs().CurrentLineWidth = 4;
    Choose({2});
    CmdChangeLineThickness();
    EXPECT_EQ(ProtocolTexts(), (std::vector<std::string>{Scene[0], Scene[1], "STRECKE blau,4,Projekt", Scene[3]}));
    // The cube keeps its 1 while the segment goes from 2 to 4, so exactly these two widths are
    // drawn.
    EXPECT_EQ(DrawnWidths(), (std::set<int32_t>{1, 4}));
    Undo();
    EXPECT_EQ(ProtocolTexts(), Scene);
}

}  // namespace
}  // namespace kiv
