// Fading in the main window: an object faded out from its pop-up menu and all
// shown again from the Edit menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

#include "app/command_controls.h"
#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

// Adds a segment to a model that already holds one object, fades it out through its pop-up menu
// and brings it back through the main menu. After each step the visible flag, the hidden count and
// the segment's protocol lines must agree. AddSegment has to run first, since the list tail and
// the last two protocol lines belong to the segment only then.
class HidingWindowTest : public test::PickWindowTest {
protected:
    Objektdaten* AddSegment() {
        Texte* first = test::AppendProtocolLines({"STRECKE schwarz,1,Projekt", "  DEF(0,-6,4,0,-9,4)"});
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        return model().ObjectListTail;
    }
    // Gives null unless the named menu is really open, so the caller's assertion stops the test
    // before it looks for an action in it.
    QMenu* RightClick(QPoint at, CommandId menuName) {
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        auto* menu = window->menu(menuName);
        return menu && menu->isVisible() ? menu : nullptr;
    }
    static std::vector<std::string> SegmentLines() {
        std::vector<std::string> lines;
        for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
        // Needs at least two protocol lines; with fewer, end() - 2 would point before the start.
        return {lines.end() - 2, lines.end()};
    }
};

TEST_F(HidingWindowTest, FadedFromThePopUpAndShownFromTheMenu) {
    Objektdaten* segment = AddSegment();
    ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;
    QMenu* menu = RightClick(test::PixelOfPoint(segment->firstPoint->position), CommandId::SegmentPopup);
    ASSERT_TRUE(menu);
    ASSERT_EQ(pick().PickedObject, segment);
    QAction* fadeOut = menu->findChild<QAction*>(ControlName(CommandId::SegmentPopupFadeOut));
    ASSERT_TRUE(fadeOut && fadeOut->isEnabled());
    fadeOut->trigger();
    // Triggering the action from code does not close the menu as a user's click would.
    menu->hide();
    test::ProcessEventsFor(20);
    EXPECT_EQ(segment->visible, 0);
    EXPECT_EQ(model().HiddenObjectCount, 1);
    // Fading keeps both lines in the protocol, each with a quotation mark put in front; showing
    // the segment again removes it.
    EXPECT_EQ(SegmentLines(), (std::vector<std::string>{"\"STRECKE schwarz,1,Projekt", "\"  DEF(0,-6,4,0,-9,4)"}));
    EXPECT_EQ(model().SelectionHead, nullptr);

    window->updateMenuState();
    QAction* showAll = window->menuItem(CommandId::FadeInAllObjects);
    ASSERT_TRUE(showAll && showAll->isEnabled());
    showAll->trigger();
    test::ProcessEventsFor(20);
    EXPECT_EQ(segment->visible, 1);
    EXPECT_EQ(model().HiddenObjectCount, 0);
    EXPECT_EQ(SegmentLines(), (std::vector<std::string>{"STRECKE schwarz,1,Projekt", "  DEF(0,-6,4,0,-9,4)"}));
}

}  // namespace
}  // namespace kiv
