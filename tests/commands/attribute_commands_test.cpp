// Recolouring objects, changing transparency and replacing a segment by one
// of a new length, each checked in the model and through a new run.

#include "commands/attribute_commands.h"

#include <gtest/gtest.h>

#include "commands/segment_length_change.h"
#include "core/colour_text.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "kernel/object_registration.h"
#include "support/modelling_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

// The tests feed protocol lines to the model, change an attribute of the objects these make, and
// read the result from the faces or the header lines. Most then run the protocol again, which
// shows that the change went into the protocol text and not only into the model. Object pointers
// are fetched anew after such a run instead of being kept across it.
class AttributeCommandsTest : public HeadlessModelTest {
protected:
    static std::vector<Objektdaten*> Objects() {
        std::vector<Objektdaten*> all;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) all.push_back(o);
        return all;
    }
    static std::vector<int32_t> FaceColours(const Objektdaten& object) {
        std::vector<int32_t> colours;
        for (const FaceNode* f : Walk(object.firstFace, object.lastFace)) colours.push_back(f->colour);
        return colours;
    }
    // Fills the selection list and sets the preset together, since the commands under test are run
    // here without any scripted picks.
    static void Select(Objektdaten* object) {
        ModelState& m = model();
        AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
        prefs().SelectionPreset = 1;
    }
};

// Two objects built from one stored text: recolouring one leaves the other's
// faces in their colour, also after the whole protocol ran again.
TEST_F(AttributeCommandsTest, RecolouringOneOfTwoObjectsOfOneTextLeavesTheOther) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    ConvertToStoredObject(0, model().ObjectListTail);
    std::string name;
    FirstWord(model().ProtocolHead->line, name);
    // The name of the stored text serves as a command word, so this second object is built from
    // the same text, moved by 5 in x.
    ASSERT_TRUE(RunProtocolLines({name + " rot,1,Projekt", "  T(5,0,0)"}));
    ASSERT_EQ(Objects().size(), 2u);
    ASSERT_TRUE(ObjectTextIsShared(Objects()[1]));

    RecolourObject(Objects()[1], "255");
    ASSERT_TRUE(RerunWholeProtocol());
    const std::vector<Objektdaten*> rebuilt = Objects();
    ASSERT_EQ(rebuilt.size(), 2u);
    int red = 0, recoloured = 0;
    for (const Objektdaten* o : rebuilt) {
        const std::vector<int32_t> colours = FaceColours(*o);
        ASSERT_EQ(colours.size(), 6u);
        // The unit cube spans x 0..1 and its copy 5..6, so a limit of 4 tells them apart without
        // relying on list order.
        const bool moved = o->xMin > 4;  // the copy stands at x 5..6
        for (int32_t c : colours) EXPECT_EQ(c, moved ? 255 : ColourFromText("rot"));
        (moved ? recoloured : red)++;
    }
    // One of each must turn up; otherwise two cubes in the same place could pass the colour checks
    // above.
    EXPECT_EQ(red, 1);
    EXPECT_EQ(recoloured, 1);
}

// An object alone on its text keeps the text; its face lines carry the colour.
TEST_F(AttributeCommandsTest, AnUnsharedTextTakesTheColourInPlace) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    ConvertToStoredObject(0, model().ObjectListTail);
    std::string name;
    FirstWord(model().ProtocolHead->line, name);
    // The command takes its colour from the name stored at the current index, here a number
    // written as text.
    prefs().CurrentColourIndex = MixedColourIndex;
    prefs().ColourNames[MixedColourIndex] = "65280";
    Select(model().ObjectListTail);
    CmdChangeObjectColour();
    // The name is read again after the command, so the next check holds whether or not the stored
    // object was renamed.
    FirstWord(model().ProtocolHead->line, name);
    EXPECT_EQ(UpperCase(Trim(model().ProtocolHead->line)).find(UpperCase(name) + " 65280,1,"), 0u);
    ASSERT_TRUE(RerunWholeProtocol());
    for (int32_t c : FaceColours(*model().ObjectListTail)) EXPECT_EQ(c, 65280);
    EXPECT_EQ(model().SelectionHead, nullptr);
}

// A built-in object changes only its header line.
TEST_F(AttributeCommandsTest, ABuiltInObjectChangesItsHeaderLine) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,2,Projekt", "  T(1,0,0)"}));
    RecolourObject(model().ObjectListTail, "blau");
    EXPECT_EQ(Trim(model().ProtocolHead->line), "EW blau,2,Projekt");
    ASSERT_TRUE(RerunWholeProtocol());
    for (int32_t c : FaceColours(*model().ObjectListTail)) EXPECT_EQ(c, ColourFromText("blau"));
}

TEST_F(AttributeCommandsTest, TheTransparencyGoesToEveryChosenObject) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    ASSERT_TRUE(RunProtocolLines({"W rot,1,Projekt"}));
    Objects()[0]->transparency = 30;
    for (Objektdaten* o : Objects()) Select(o);
    // Starting at -1 shows whether the callback ran at all; it must then receive the 30 of the
    // first object.
    int32_t shown = -1;
    CmdChangeTransparency([&shown](int32_t current) -> std::optional<int32_t> {
        shown = current;
        return 70;
    });
    EXPECT_EQ(shown, 30);
    for (const Objektdaten* o : Objects()) EXPECT_EQ(o->transparency, 70);
    for (Objektdaten* o : Objects()) Select(o);
    CmdChangeTransparency([](int32_t) { return std::nullopt; });  // cancelled
    for (const Objektdaten* o : Objects()) EXPECT_EQ(o->transparency, 70);
}

// The new segment keeps colour, width and group and runs again the same.
TEST_F(AttributeCommandsTest, AReplacedSegmentKeepsItsHeaderAndRunsAgain) {
    ASSERT_TRUE(RunProtocolLines({"STRECKE blau,3,Projekt", "  DEF(0,0,0,3,4,0)"}));
    // The old segment has length 5 (3, 4, 5); the new end (6,8,0) lies in the same direction at
    // length 10.
    const Vector3 marker{6, 8, 0};
    ReplaceSegment(model().ObjectListTail, {0, 0, 0}, marker, &marker);
    ASSERT_TRUE(RerunWholeProtocol());
    const std::vector<Objektdaten*> all = Objects();
    ASSERT_EQ(all.size(), 2u);  // the segment and the point marker
    const Objektdaten* segment = all[0];
    EXPECT_EQ(Trim(segment->firstLine->line), "STRECKE blau,3,Projekt");
    EXPECT_NEAR(static_cast<double>(PointDistance(segment->firstPoint->position, segment->lastPoint->position)), 10.0,
                1e-9);
    EXPECT_EQ(UpperCase(Trim(all[1]->firstLine->line)).find("PUNKT"), 0u);
}

TEST(FaceColourText, EveryFaceLineEndsInTheColour) {
    // Reads as three points, two edges, then "2 rot" for two faces: the first has two edges (1 and
    // 2), the second one edge (1).
    StringList text = {"X.DAT", "attr", "0 0 0", "3", "p", "p", "p", "2", "1 2", "2 3",
                       "2 rot", "2 rot", "1", "2", "1 gelb", "1"};
    SetFaceColoursInDatText(text, "255");
    EXPECT_EQ(text[10], "2 255");
    EXPECT_EQ(text[11], "2 255");
    EXPECT_EQ(text[14], "1 255");
    // A bare edge number within a face must stay as it is, without a colour.
    EXPECT_EQ(text[12], "1");
}

}  // namespace
}  // namespace kiv::test
