// Moving a support point of a free-form surface along a picked line, as the
// user runs it in the plan: once the point has moved, the next pick of a point
// draws no trace of the line picked for that move.

#include <gtest/gtest.h>

#include <vector>

#include "commands/freeform_dialog.h"
#include "commands/freeform_support_edit.h"
#include "core/list.h"
#include "core/object_lists.h"
#include "dialogs/move_point_dialog.h"
#include "display/highlight_segments.h"
#include "display/pixel_conversion.h"
#include "kernel/polyline_objects.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Support polygon i, point j, on a gently curved sheet.
Vector3 Sheet(int i, int j) { return {Extended(j), 2.0L * i, 0.1L * j * j - 0.2L * i * j}; }

// Keeps the segments drawn to be kept, as the drawing area does, and counts
// those that each pick finds to draw again.
struct SegmentCounter : test::PickRecorder {
    void drawEdgeInAllViews(const Vector3& a, const Vector3& b, uint8_t, bool remember) override {
        if (remember) RememberMarkedSegment(a, b);
    }
    void drawMarkedSegments() override { drawn.push_back(MarkedSegmentPairs().size()); }
    std::vector<size_t> drawn;
};

class FreeFormSupportDragTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        setDisplayServices(&counter);
        for (int i = 0; i < 3; ++i) {
            matrix x, y, z;
            for (int j = 0; j < 5; ++j) {
                const Vector3 p = Sheet(i, j);
                x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
            }
            Objektdaten* curve = CreateOpenPolylineObject("rot", 1, "", x, y, z, nullptr, nullptr);
            AppendSelectionEntry(curve, model().SelectionHead, model().SelectionTail);
        }
        SupportChoice choice;
        ASSERT_TRUE(TakeSupportChoice(4, choice).ok);
        ASSERT_TRUE(WriteFreeFormSurface(true, 3, "3").ok) << model().ErrorText;
        ShowViewAt20PixelsPerUnit(PlanViewTag);
        view().HiddenLineMode = WireFrameMode;
        RegenerateScene(nullptr);
    }
    void ClickOn(const Vector3& p) {
        int32_t x = 0, y = 0;
        ASSERT_TRUE(SpacePointToPixel(p, x, y));
        ui.queueClick(x, y);
    }
    void MoveTo(int32_t x, int32_t y) { ui.queuePick({x, y, NoButton, 0, true}); }

    SegmentCounter counter;
};

// A segment marked before the edit stands for the surface's highlight: a move
// that is given up keeps it, a move made takes it along (the surface it
// showed has changed); the line picked for the move goes either way.
TEST_F(FreeFormSupportDragTest, TheLinePickedForAMoveGoesWithTheMove) {
    for (const bool givenUp : {false, true}) {
        Objektdaten* surface = nullptr;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
            if (IsFreeFormObject(o)) surface = o;
        ASSERT_NE(surface, nullptr);
        SupportEdit edit;
        edit.found = FindSupportGrid(surface);
        ASSERT_NE(edit.found.grid, nullptr);
        RememberMarkedSegment(Sheet(0, 0), Sheet(0, 4));
        counter.drawn.clear();

        const Vector3 moved = Sheet(1, 2), a = Sheet(2, 0), b = Sheet(2, 1);
        int32_t sx = 0, sy = 0, tx = 0, ty = 0;
        ASSERT_TRUE(SpacePointToPixel(moved, sx, sy));
        ASSERT_TRUE(SpacePointToPixel(moved + 1.5L * (b - a), tx, ty));  // along the line, between vertices
        ClickOn(moved);  // the point to move
        ClickOn(a);      // the line it moves along
        ClickOn(b);
        MoveTo(sx + 5, sy + 5);
        ui.queueClick(sx, sy);  // at the start: the drag goes on
        MoveTo(tx, ty);
        if (givenUp) ui.queueKey(PickEscKey);
        else ui.queueClick(tx, ty);
        ui.queueKey(PickEscKey);  // the next pick of a point ends the edit

        SupportEditWindows windows;
        windows.askMoveMode = [] {
            movePoint().mode = MoveAlongVector;
            movePoint().keep = true;
        };
        int asked = 0;  // only a change made is offered for keeping
        windows.confirmSave = [&asked] { return ++asked < 0; };
        EditSupportPoints(edit, windows);
        EXPECT_EQ(asked, givenUp ? 0 : 1);

        EXPECT_FALSE(ui.picksLeft());
        ASSERT_GE(counter.drawn.size(), 2u);
        EXPECT_EQ(counter.drawn.front(), 1u);
        EXPECT_EQ(counter.drawn.back(), givenUp ? 1u : 0u) << (givenUp ? "given up" : "moved");
    }
}

}  // namespace
}  // namespace kiv
