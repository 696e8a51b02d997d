// A right click on a segment opens its pop-up with the end farther from the
// pointer first, so that the pop-up's commands find the near end second.

#include <gtest/gtest.h>

#include <QMenu>
#include <utility>

#include "app/command_controls.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "display/layout_views.h"
#include "display/view_pixels.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

class SegmentPopupOrderTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        Texte* first = test::AppendProtocolLines({"STRECKE schwarz,1,Projekt", "  DEF(0,3,4,0,9,4)"});
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        segment = model().ObjectListTail;
    }
    // The pixel of a space point in the front view, also within a layout.
    static QPoint FrontPixel(const Vector3& point) {
        for (const ViewImages& shown : ImagesInAllViews({point})) {
            if (shown.kind != SingleView && shown.kind != FrontView) continue;
            int32_t x = 0, y = 0;
            ImagePointToPixel(shown.images[0], x, y);
            return {x, y};
        }
        return {};
    }
    void RightClickOnTheSegmentAt(Extended pointY, Extended firstY) {
        const QPoint at = FrontPixel({0, pointY, 4});
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        ASSERT_EQ(pick().PickedObject, segment) << pointY;
        const PointNode* start = segment->firstEdge->startPoint;
        const PointNode* end = segment->firstEdge->endPoint;
        EXPECT_EQ(start->position.y, firstY) << pointY;
        EXPECT_EQ(end->position.y, 12 - firstY) << pointY;
        auto* menu = window->findChild<QMenu*>(ControlName(CommandId::SegmentPopup));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
    }
    Objektdaten* segment = nullptr;
};

TEST_F(SegmentPopupOrderTest, TheEndFartherFromTheRightClickComesFirst) {
    window->showFront();  // x' = y, y' = z
    for (const auto& [pointY, firstY] : {std::pair{4.5L, 9.0L}, std::pair{7.5L, 3.0L}, std::pair{4.0L, 9.0L}}) {
        RightClickOnTheSegmentAt(pointY, firstY);
        const PointNode* start = segment->firstEdge->startPoint;
        EXPECT_NEAR(static_cast<double>(start->projected.x), static_cast<double>(firstY), 1e-9);  // projected anew
    }
}

// In the plan-and-front layout the pop-up opens from the front view as well.
TEST_F(SegmentPopupOrderTest, TheLayoutOpensThePopupToo) {
    window->showPlanAndFront();
    RightClickOnTheSegmentAt(4.5L, 9);
    RightClickOnTheSegmentAt(7.5L, 3);
}

}  // namespace
}  // namespace kiv
