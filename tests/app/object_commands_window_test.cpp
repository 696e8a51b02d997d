// Deleting and changing the line width in the main window: the Del key with a
// picked object, and the segment pop-up's line-width item.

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
#include "core/preferences.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

class ObjectCommandsWindowTest : public test::PickWindowTest {
protected:
    // Appends the segment's two lines and regenerates from the first of them. The new object is
    // taken from the tail of the object list, so callers check that it was really built.
    Objektdaten* AddSegment() {
        Texte* first = test::AppendProtocolLines({"STRECKE schwarz,1,Projekt", "  DEF(0,-6,4,0,-9,4)"});
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        return model().ObjectListTail;
    }
    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
        return lines;
    }
};

TEST_F(ObjectCommandsWindowTest, TheDelKeyDeletesThePickedObject) {
    Objektdaten* segment = AddSegment();
    // The cube and the segment make 2. Had the segment failed, the tail would not be the object
    // meant and the clicks below would go astray.
    ASSERT_EQ(model().ObjectCount, 2) << model().ErrorText;
    const QPoint at = test::PixelOfPoint(segment->lastPoint->position);
    // The answers are nested in the order they are needed and stand ready before Del is sent: the
    // click picks the segment, Return then ends the wait that follows.
    WhileWaiting([this, at] {
        Click(at, Qt::LeftButton);
        WhileWaiting([this] { KeyUp(Qt::Key_Return); });
    });
    KeyUp(Qt::Key_Delete);
    test::ProcessEventsFor(20);
    // Both lines of the segment are gone, its header and its DEF line; the cube's line stays.
    EXPECT_EQ(Protocol(), (std::vector<std::string>{"EW rot,1,Projekt"}));
    EXPECT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(model().SelectionHead, nullptr);
}

TEST_F(ObjectCommandsWindowTest, TheSegmentPopUpSetsTheCurrentLineWidth) {
    Objektdaten* segment = AddSegment();
    // Differs from the segment's own width of 1, so that the change can be seen.
    prefs().CurrentLineWidth = 3;
    const QPoint at = test::PixelOfPoint(segment->lastPoint->position);
    // The last argument is the buttons held after the event: the right one on the press, none on
    // the release.
    Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    test::ProcessEventsFor(10);
    auto* menu = window->findChild<QMenu*>(ControlName(CommandId::SegmentPopup));
    ASSERT_TRUE(menu && menu->isVisible());
    QAction* width = menu->findChild<QAction*>(ControlName(CommandId::SegmentPopupChangeLineWidth));
    ASSERT_TRUE(width && width->isEnabled());
    width->trigger();
    // Triggering the action from code does not close the pop-up as a user's click would.
    menu->hide();
    test::ProcessEventsFor(20);
    // Only the width in the header changes, from 1 to 3; the DEF line is kept as it was.
    EXPECT_EQ(Protocol(), (std::vector<std::string>{"EW rot,1,Projekt", "STRECKE schwarz,3,Projekt",
                                                    "  DEF(0,-6,4,0,-9,4)"}));
    EXPECT_EQ(model().ObjectListTail->lineWidth, 3);
}

}  // namespace
}  // namespace kiv
