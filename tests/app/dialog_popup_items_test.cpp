// The dialog items of the pop-up menus: a right click on an object opens the
// menu of its kind, and each item opens its dialog, with the object chosen
// where the dialog acts on chosen objects.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/dialog_items.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

// Walks a table of objects and pop-up items: each object is added to the scene, right-clicked once
// per item, and the item's dialog is looked up through the main-menu item that opens the same one.
// Objects stay in the scene from case to case, and one object serves the whole item list of its
// case. That works because each dialog is rejected, which leaves the object unchanged for the next
// right click. A failed ASSERT ends the whole walk, since later entries build on the state left by
// earlier ones.
struct PopupItem {
    CommandId item;
    CommandId menuItem;  // the main-menu item of the dialog it opens
    bool chosen;           // the dialog acts on the right-clicked object
};

// The lines are a header and its indented continuation lines, as they stand in the protocol. A
// right click on the object must open the given menu, and the items are looked up inside it.
struct ObjectCase {
    std::vector<std::string> lines;  // none: the fixture's cube
    CommandId menu;
    std::vector<PopupItem> items;
};

// Adds the helpers that put an object into the scene and open its pop-up menu. Both work on pixels
// of the drawing, so the object's points must be visible in the current view.
class DialogPopupItemsTest : public test::PickWindowTest {
protected:
    // The object added last, or the cube, and where a right click finds it.
    std::pair<Objektdaten*, QPoint> Add(const std::vector<std::string>& lines) {
        // at(0) throws if no corner of the cube is clear to click, which fails the test instead of
        // clicking at a random place.
        if (lines.empty()) return {model().ObjectListHead, test::PixelOfPoint(test::ClearCubeCorners().at(0))};
        Texte* first = test::AppendProtocolLines(lines);
        // The flag and the first new line must be set before RegenerateScene, which then makes the
        // object from the appended lines.
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        // New objects go to the end of the list, so the tail is the one just made.
        Objektdaten* added = model().ObjectListTail;
        const QPoint at = test::PixelOfPoint(added->firstPoint->position);
        return {added, added->textData ? at + QPoint(3, 3) : at};  // a text's frame reaches right and down
    }
    QMenu* RightClick(QPoint at, CommandId menuName) {
        // The last argument is the button state after the event: the right button is down after
        // the press, and none is down after the release.
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        auto* menu = window->menu(menuName);
        // Null also when another kind's menu has opened, so a wrongly classified object fails the
        // caller's ASSERT.
        return menu && menu->isVisible() ? menu : nullptr;
    }
};

TEST_F(DialogPopupItemsTest, EachDialogItemOpensItsDialog) {
    // The added objects lie apart in space, for example the curve around y = 8 and the segment at
    // y from -6 to -9, so that a click on the newest does not land on an earlier one.
    const std::vector<ObjectCase> cases = {
        {{},
         CommandId::SolidPopup,
         {{CommandId::SolidPopupTranslate, CommandId::Translate, true},
          {CommandId::SolidPopupRotate, CommandId::Rotate, true},
          {CommandId::SolidPopupHelicalMotion, CommandId::HelicalMotion, true},
          {CommandId::SolidPopupReflectInPlane, CommandId::ReflectInPlane, true},
          {CommandId::SolidPopupMoveAndAlign, CommandId::MoveAndAlign, true},
          {CommandId::SolidPopupScaleAboutCentre, CommandId::ScaleAboutCentre, true},
          {CommandId::SolidPopupMatrixTransform, CommandId::MatrixTransform, true},
          {CommandId::SolidPopupScaleXYZ, CommandId::ScaleXYZ, true},
          {CommandId::SolidPopupShear, CommandId::Shear, true},
          {CommandId::SolidPopupScaleXY, CommandId::ScaleXY, true}}},
        {{"KURVE rot,1,Projekt", "  DEF(2*cos(t),2*sin(t)+8,t/90,0,360,40)"},
         CommandId::PolylinePopup,
         {{CommandId::PolylinePopupScaleXYZ, CommandId::ScaleXYZ, true},
          {CommandId::PolylinePopupShear, CommandId::Shear, true},
          {CommandId::PolylinePopupScaleXY, CommandId::ScaleXY, true},
          {CommandId::PolylinePopupTranslate, CommandId::Translate, true}}},
        {{"STRECKE schwarz,1,Projekt", "  DEF(0,-6,4,0,-9,4)"},
         CommandId::SegmentPopup,
         {{CommandId::SegmentPopupScaleXYZ, CommandId::ScaleXYZ, true},
          {CommandId::SegmentPopupMoveAndAlign, CommandId::MoveAndAlign, true}}},
        {{"PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T(-6,0,0)"},
         CommandId::PointPopup,
         {{CommandId::PointPopupNewPoint, CommandId::PointXYZ, false},
          {CommandId::PointPopupScaleXYZ, CommandId::ScaleXYZ, true},
          {CommandId::PointPopupMatrixTransform, CommandId::MatrixTransform, true}}},
        {{"TEXT 0,1,Projekt", "  DEF(6,6,0,0,0,0,0,12,Arial,Hallo)"},
         CommandId::TextPopup,
         {{CommandId::TextPopupNewTextObject, CommandId::NewTextObject, false},
          {CommandId::TextPopupChange, CommandId::NewTextObject, false},
          {CommandId::TextPopupScaleAboutCentre, CommandId::ScaleAboutCentre, true}}},
    };
    for (const ObjectCase& c : cases) {
        const auto [object, at] = Add(c.lines);
        for (const PopupItem& entry : c.items) {
            // Names the entry in the failure message, as the checks below are the same for the
            // whole table.
            SCOPED_TRACE(entry.item);
            QMenu* menu = RightClick(at, c.menu);
            ASSERT_TRUE(menu);
            // The pointer from Add must still hold after the earlier dialogs of this case, so none
            // of them may have replaced the object.
            ASSERT_EQ(pick().PickedObject, object);
            QAction* item = menu->findChild<QAction*>(ControlName(entry.item));
            ASSERT_TRUE(item && item->isEnabled());
            item->trigger();
            // Triggering an action from code does not close its menu, so it is hidden by hand
            // before the dialog is checked.
            menu->hide();
            test::ProcessEventsFor(20);
            auto* dialog = DialogOfItem<QDialog>(*window, entry.menuItem);
            ASSERT_TRUE(dialog && dialog->isVisible());
            if (entry.chosen) {
                ASSERT_NE(model().SelectionHead, nullptr);
                EXPECT_EQ(model().SelectionHead->object, object);
                // Head and tail being the same entry means that exactly one object is chosen.
                EXPECT_EQ(model().SelectionHead, model().SelectionTail);
            }
            if (entry.item == CommandId::TextPopupChange) {  // the right-clicked text is loaded
                EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Etext"))->text(), QStringLiteral("Hallo"));
            }
            // Closes without applying, and the events are processed so that the dialog is gone
            // before the next right click.
            dialog->reject();
            test::ProcessEventsFor(10);
        }
    }
}

}  // namespace
}  // namespace kiv
