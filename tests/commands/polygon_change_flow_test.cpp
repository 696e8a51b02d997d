// The change of a polygon as the user runs it: pick a vertex, drag it in the
// chosen plane, and end with Esc, the answer deciding what stays.

#include "commands/polygon_change.h"

#include <gtest/gtest.h>

#include "dialogs/move_point_dialog.h"
#include "display/pixel_conversion.h"
#include "display/regenerate.h"
#include "picking/pick_scene_fixture.h"
#include "support/modelling_fixture.h"

namespace kiv {
namespace {

struct Pixel {
    int32_t x = 0, y = 0;
};

// An open polygon in the plane x = 0 that the front view shows face on.
const std::vector<Vector3> Hook{{0, 0, 0}, {0, 4, 0}, {0, 4, 4}, {0, 1, 5}};

class PolygonChangeFlowTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        ResetSplineDialogState();
        ASSERT_TRUE(MakeSplinePolygon(Hook).ok);
        FinishSplineObjects();
        ShowViewAt20PixelsPerUnit(FrontViewTag);
        view().HiddenLineMode = WireFrameMode;
        RegenerateScene(nullptr);
        hooks.chooseMoveMode = [this] {
            ++modeChoices;
            movePoint().mode = MoveParallelYZ;
            movePoint().keep = true;
        };
    }
    Pixel PixelAt(const Vector3& p) {
        Pixel pixel;
        EXPECT_TRUE(SpacePointToPixel(p, pixel.x, pixel.y));
        return pixel;
    }
    void Move(Pixel p) { ui.queuePick({p.x, p.y, NoButton, 0, true}); }
    // Picks the vertex, then drags it to the place; where the release pixel
    // meets the polygon's plane.
    Vector3 DragVertex(const Vector3& vertex, const Vector3& to) {
        const Pixel start = PixelAt(vertex);
        ui.queueClick(start.x, start.y);
        Move({start.x + 5, start.y - 5});
        ui.queueClick(start.x, start.y);  // the drag starts at the point
        const Pixel end = PixelAt(to);
        Move(end);
        ui.queueClick(end.x, end.y);
        Vector3 released;
        PixelToSpacePoint(end.x, end.y, released);
        released.x = 0;
        return released;
    }
    static std::vector<Vector3> PolygonPoints() { return test::PointsOf(*model().ObjectListHead); }

    PolygonChangeHooks hooks;
    int modeChoices = 0;
};

TEST_F(PolygonChangeFlowTest, EscBeforeAnyMoveNeitherAsksNorChanges) {
    ChangePolygon(hooks);
    EXPECT_TRUE(ui.questions().empty());
    EXPECT_EQ(modeChoices, 0);
    test::ExpectSamePoints(Hook, PolygonPoints());
}

TEST_F(PolygonChangeFlowTest, NoUndoesTheMovesAndYesKeepsThemThroughANewRun) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        std::vector<Vector3> expected = Hook;
        // Each move draws the polygon anew, fitted to the page: the first stays
        // inside the drawing's extents, so the pixels queued for the second hold.
        expected[2] = DragVertex(Hook[2], {0, 3, 3});
        expected[1] = DragVertex(Hook[1], {0, 5, -1});  // the kept choice: the window shows once
        ui.queueAnswer(answer);
        modeChoices = 0;
        ChangePolygon(hooks);
        EXPECT_EQ(modeChoices, 1);
        ASSERT_EQ(ui.questions().size(), answer == Answer::No ? 1u : 2u);
        if (answer == Answer::No) expected = Hook;
        else ASSERT_TRUE(test::RerunWholeProtocol());
        test::ExpectSamePoints(expected, PolygonPoints());
        EXPECT_EQ(model().ObjectCount, 1);
    }
}

}  // namespace
}  // namespace kiv
