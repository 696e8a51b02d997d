// A motion "with copy, new colour" of a stored object: the copy's faces take
// the colour, the object it was copied from keeps its own through a new run.

#include <gtest/gtest.h>

#include "commands/rigid_motion.h"
#include "core/colour_text.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "dialogs/protocol_text_run.h"
#include "kernel/object_registration.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

constexpr const char* Green = "65280";

class MotionCopyColourTest : public test::PickSceneTest {};

TEST_F(MotionCopyColourTest, TheCopyAloneTakesTheNewColour) {
    Build({"EW rot,1,Projekt", "STRECKE blau,1,Projekt", "  DEF(0,3,0,0,4,0)"});
    Objektdaten* cube = model().ObjectListHead;
    ConvertToStoredObject(0, cube);
    AppendSelectionEntry(cube, model().SelectionHead, model().SelectionTail);
    prefs().CurrentColourIndex = MixedColourIndex;
    prefs().ColourNames[MixedColourIndex] = Green;
    ClickAt({0, 0, 0});
    ClickAt({0, 3, 0});
    ui.queueKey(PickEnterKey);  // one pair: a translation
    ASSERT_TRUE(ApplyRigidMotion(true, {Green, 0, ""}, false));
    ClearSelection();
    for (int run = 0; run < 2; ++run) {
        int green = 0, red = 0;
        for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) {
            if (o->faceCount == 0) continue;
            const bool moved = o->yMin > 2.5;
            for (const FaceNode* f : Walk(o->firstFace, o->lastFace))
                EXPECT_EQ(f->colour, ColourFromText(moved ? Green : "rot")) << run;
            (moved ? green : red)++;
        }
        EXPECT_EQ(green, 1);
        EXPECT_EQ(red, 1);
        ASSERT_TRUE(RerunWholeProtocol());
    }
}

}  // namespace
}  // namespace kiv
