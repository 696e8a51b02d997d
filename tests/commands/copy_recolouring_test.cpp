// Copies of a rotation that take a new colour: the copies' faces carry it,
// also after a new run, while the object they were copied from keeps its own.

#include "commands/copy_recolouring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "dialogs/protocol_text_run.h"
#include "dialogs/transform_dialogs.h"
#include "dialogs/transform_fixture.h"
#include "kernel/object_registration.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

constexpr const char* Blue = "16711680";

class CopyRecolouringTest : public test::TransformTest {
protected:
    // A quarter turn about the z axis, two copies in the current colour, as OK does.
    static void TurnIntoTwoCopies() {
        TransformOptions o;
        o.copying = true;
        o.keepColour = false;
        std::vector<FormField> fields = TransformFormFields(RotationDialog(), {"90", "2"}, {2});
        ASSERT_TRUE(ValidateTransform(RotationDialog(), fields, {2}, o, {}).ok);
        const Objektdaten* lastBefore = model().ObjectListTail;
        WriteTransform(RotationDialog(), fields, {2}, o, false);
        RecolourTransformCopies(lastBefore);
    }
    // The quarter turns k of the unit cube [0,1]^3 about the z axis, told by
    // where the cube's lower x and y corner went.
    static int QuarterTurnsOf(const Objektdaten& o) {
        const bool left = std::fabs(o.xMin + 1) < 1e-9, down = std::fabs(o.yMin + 1) < 1e-9;
        if (std::fabs(o.xMin) < 1e-9 && std::fabs(o.yMin) < 1e-9) return 0;
        if (left && !down) return 1;
        if (left && down) return 2;
        return -1;
    }
};

TEST_F(CopyRecolouringTest, TheStoredSourceKeepsItsFacesAfterANewRun) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    ConvertToStoredObject(0, model().ObjectListTail);
    SelectLastObject();
    prefs().CurrentColourIndex = MixedColourIndex;
    prefs().ColourNames[MixedColourIndex] = Blue;
    TurnIntoTwoCopies();
    for (int run = 0; run < 2; ++run) {
        int turns[3] = {0, 0, 0};
        int objects = 0;
        for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) {
            ++objects;
            const int k = QuarterTurnsOf(*o);
            ASSERT_GE(k, 0) << o->xMin << " " << o->yMin;
            ++turns[k];
            ASSERT_EQ(o->faceCount, 6);
            const int32_t expected = k == 0 ? ColourFromText("rot") : ColourFromText(Blue);
            for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) EXPECT_EQ(f->colour, expected) << k;
        }
        EXPECT_EQ(objects, 3);
        EXPECT_EQ(turns[0] * 100 + turns[1] * 10 + turns[2], 111);
        ASSERT_TRUE(RerunWholeProtocol());
    }
}

// A built-in object's copies need no text of their own: only their headers
// name the colour, and the faces follow them.
TEST_F(CopyRecolouringTest, BuiltInCopiesKeepTheirLines) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    SelectLastObject();
    prefs().CurrentColourIndex = MixedColourIndex;
    prefs().ColourNames[MixedColourIndex] = Blue;
    TurnIntoTwoCopies();
    const std::vector<std::string> expected = {"EW rot,1,Projekt", std::string("EW ") + Blue + ",1,Projekt",
                                               "  D(0,0,90)", std::string("EW ") + Blue + ",1,Projekt",
                                               "  D(2*0,2*0,2*90)"};
    EXPECT_EQ(Protocol(), expected);
    ASSERT_TRUE(RerunWholeProtocol());
    int blue = 0;
    for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) blue += f->colour == ColourFromText(Blue);
    EXPECT_EQ(blue, 12);
}

}  // namespace
}  // namespace kiv
