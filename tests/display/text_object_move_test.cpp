// A drag on a picked text object: the anchor's pixel follows the pan, the DEF
// line is written with the new anchor (so that running the protocol again
// puts the text there), the transformation lines go, and a text whose place
// depends on variables or formulas stays as it is.

#include "display/text_object_move.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
#include "display/plot_mapping.h"
#include "display/view_commands.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "platform/pick_state.h"
#include "protocol/variable_definitions.h"
#include "regenerate_fixture.h"

namespace kiv {
namespace {

// Drags are played without a mouse: Build runs a protocol and picks one object, Pan sets the
// offsets and calls MoveTextObjectByPan, and the tests compare model and protocol afterwards.
class TextObjectMoveTest : public test::RegenerateTest {
protected:
    void SetUp() override {
        RegenerateTest::SetUp();
        InitialisePickState();
    }

    // The lines in the front view (x' = y, y' = z), the given object picked.
    void Build(const std::vector<std::string>& lines, int picked) {
        AppendAndRegenerate(lines);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
        ShowViewAt20PixelsPerUnit();
        pick().PickedObject = At(picked, model().ObjectListHead, model().ObjectListTail);
        // Cleared after the build, so that a 1 found later can only come from the move.
        model().UndoSnapshotPending = 0;
    }

    // The offsets are back at 0 before a test measures pixels, so the shift it finds comes from
    // the anchor alone.
    static void Pan(int32_t dx, int32_t dy) {
        view().PanOffsetX = dx;
        view().PanOffsetY = dy;
        MoveTextObjectByPan();
        view().PanOffsetX = view().PanOffsetY = 0;
    }

    static Objektdaten* Text() { return pick().PickedObject; }
};

// T(0,1,0) and T(0,0,k) with k = 0.5 shift the anchor from (2,1,5) to (2,2,5.5). The segment after
// the text is there to check the links to the following object.
const std::vector<std::string> TextWithTransformations = {
    "STRECKE rot,1,Projekt", "  DEF(0,0,0,0,10,0)", "TEXT 255,1,Projekt", "  DEF(2,1,5,1,0,1,0,14,Arial,Hallo Welt)",
    "  T(0,1,0)",           "  T(0,0,k)",          "STRECKE blau,1,Projekt", "  DEF(0,0,1,0,10,1)"};

TEST_F(TextObjectMoveTest, TheAnchorFollowsThePanAndTheProtocolPutsItThereAgain) {
    variableDefinitions().DefinitionLines = {"k = 0.5"};  // no range: the line may go
    ASSERT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
    Build(TextWithTransformations, 2);
    const Vector3 anchor = Text()->firstPoint->position;
    EXPECT_NEAR(static_cast<double>(anchor.y), 2, 1e-9);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(SpacePointToPixel(anchor, x, y));
    const int32_t lines = model().ProtocolLineCount;

    // At 20 pixels per unit this is 2 units along y and, as pixel rows run downwards, 1 unit up in
    // z: the anchor goes to about (2,4,6.5).
    Pan(40, -20);
    const Vector3 moved = Text()->firstPoint->position;
    int32_t movedX = 0, movedY = 0;
    ASSERT_TRUE(SpacePointToPixel(moved, movedX, movedY));
    EXPECT_EQ(movedX, x + 40);
    EXPECT_EQ(movedY, y - 20);
    EXPECT_NEAR(static_cast<double>(moved.x), 2, 1e-9) << "the depth stays";
    // The last point has to travel with the first, keeping its distance of 1 in x.
    EXPECT_NEAR(static_cast<double>(Text()->lastPoint->position.x - moved.x), 1, 1e-9);
    EXPECT_EQ(model().UndoSnapshotPending, 1);

    // The DEF line with the new anchor and the old style; both T lines gone.
    const auto texts = ProtocolTexts();
    ASSERT_EQ(model().ProtocolLineCount, lines - 2);
    ASSERT_EQ(texts.size(), 6u);
    // The new anchor already contains the old shifts. Had the T lines stayed, a rerun would apply
    // them a second time.
    EXPECT_EQ(texts[3], "  DEF(" + FormatNumber(2, moved.x) + "," + FormatNumber(2, moved.y) + "," +
                            FormatNumber(2, moved.z) + ",1,0,1,0,14,Arial,Hallo Welt)");
    EXPECT_EQ(texts[4], "STRECKE blau,1,Projekt");
    // The object's range of lines must shrink to TEXT and DEF and still meet the next object's
    // first line, or it would point at removed lines.
    EXPECT_EQ(Text()->lastLine, Text()->firstLine->next);
    EXPECT_EQ(Text()->lastLine->next, Text()->next->firstLine);

    // Run from the start, the protocol puts the text where it was dragged.
    model().ReinterpretPending = 1;
    RegenerateScene(model().ProtocolHead);
    ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
    // Looked up by position, so the check does not depend on the picked pointer outliving the
    // rerun.
    const Objektdaten* rerun = At(2, model().ObjectListHead, model().ObjectListTail);
    ASSERT_TRUE(rerun && rerun->textData);
    // The DEF line holds two decimals, so the rerun may differ by up to half a hundredth.
    EXPECT_NEAR(static_cast<double>(rerun->firstPoint->position.y), static_cast<double>(moved.y), 0.005);
    EXPECT_NEAR(static_cast<double>(rerun->firstPoint->position.z), static_cast<double>(moved.z), 0.005);
}

TEST_F(TextObjectMoveTest, AtTheEndOfTheProtocolTheDefLineBecomesItsLastLine) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,10,0)", "TEXT 0,1,Projekt", "  DEF(0,1,5,0,0,0,0,12,Arial,a)",
           "  T(0,1,0)"},
          2);
    Pan(20, 0);
    // The removed T line was the tail of the whole protocol, so the tail must step back to the DEF
    // line as well.
    EXPECT_EQ(model().ProtocolTail, Text()->firstLine->next);
    EXPECT_EQ(Text()->lastLine, model().ProtocolTail);
    EXPECT_EQ(model().ProtocolLineCount, 4);
}

TEST_F(TextObjectMoveTest, ATextPlacedByVariablesOrFormulasOrAnotherObjectStays) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int picked;
    };
    // w has a range and k is a plain constant. k*2 is refused all the same, because a formula in
    // the DEF line would be overwritten by a fixed number.
    const Case cases[] = {
        {"a range variable in the DEF line",
         {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,10,0)", "TEXT 0,1,Projekt", "  DEF(0,w,5,0,0,0,0,12,Arial,a)"}, 2},
        {"a range variable in a later line",
         {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,10,0)", "TEXT 0,1,Projekt", "  DEF(0,1,5,0,0,0,0,12,Arial,a)",
          "  T(0,w,0)"},
         2},
        {"a formula",
         {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,10,0)", "TEXT 0,1,Projekt", "  DEF(0,k*2,5,0,0,0,0,12,Arial,a)"},
         2},
        {"a segment picked", {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,10,0)"}, 1},
    };
    bool fresh = true;
    for (const Case& c : cases) {
        // The cases share global state, so the fixture is renewed by hand between them; the first
        // SetUp and the last TearDown are the framework's own.
        if (!fresh) {
            TearDown();
            SetUp();
        }
        fresh = false;
        variableDefinitions().DefinitionLines = {"w = 0..1,0.25", "k = 0.5"};
        ASSERT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
        Build(c.lines, c.picked);
        const auto before = ProtocolTexts();
        const Vector3 anchor = Text()->firstPoint->position;
        Pan(40, 40);
        EXPECT_EQ(ProtocolTexts(), before) << c.name;
        EXPECT_EQ(Text()->firstPoint->position.y, anchor.y) << c.name;
        // A refused move must not ask for an undo step either.
        EXPECT_EQ(model().UndoSnapshotPending, 0) << c.name;
    }
}

}  // namespace
}  // namespace kiv
