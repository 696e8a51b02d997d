// A right click on a segment opens its pop-up with the end farther from the
// pointer first, so that the pop-up's commands find the near end second.

#include <gtest/gtest.h>

#include <QMenu>

#include "app/pick_window_fixture.h"
#include "display/view_pixels.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

class SegmentPopupOrderTest : public test::PickWindowTest {};

TEST_F(SegmentPopupOrderTest, TheEndFartherFromTheRightClickComesFirst) {
    Texte* first = test::AppendProtocolLines({"STRECKE schwarz,1,Projekt", "  DEF(0,3,4,0,9,4)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    window->showFront();  // x' = y, y' = z
    Objektdaten* segment = model().ObjectListTail;
    ASSERT_EQ(segment->edgeCount, 1);
    struct Case {
        Extended clickedY, firstY;
    };
    for (const Case& c : {Case{4.5L, 9}, Case{7.5L, 3}, Case{4, 9}}) {
        int32_t x = 0, y = 0;
        ASSERT_TRUE(SpacePointToPixel({0, c.clickedY, 4}, x, y));
        Mouse(QEvent::MouseButtonPress, {x, y}, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, {x, y}, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        ASSERT_EQ(pick().PickedObject, segment) << c.clickedY;
        const PointNode* start = segment->firstEdge->startPoint;
        const PointNode* end = segment->firstEdge->endPoint;
        EXPECT_EQ(start->position.y, c.firstY) << c.clickedY;
        EXPECT_EQ(end->position.y, 12 - c.firstY) << c.clickedY;
        EXPECT_NEAR(static_cast<double>(start->projected.x), static_cast<double>(c.firstY), 1e-9);  // projected anew
        auto* menu = window->findChild<QMenu*>(QStringLiteral("popupstrecke"));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
    }
}

}  // namespace
}  // namespace kiv
