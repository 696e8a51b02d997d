// The transformation items of a solid's pop-up menu: each opens its dialog
// with the right-clicked object already chosen.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <utility>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/transform_dialog_commands.h"
#include "dialogs/ui/transform_dialog.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

class TransformPopupItemsTest : public test::PickWindowTest {};

TEST_F(TransformPopupItemsTest, EachItemOpensItsDialogWithTheObjectChosen) {
    const std::vector<Vector3> corners = test::ClearCubeCorners();
    ASSERT_FALSE(corners.empty());
    const QPoint at = test::PixelOfPoint(corners[0]);
    // Each pair holds the object name of the pop-up item and the name under which the dialog is
    // looked up. Both are used as lookup keys, so odd spellings must stay as they are.
    const std::pair<const char*, const char*> items[] = {
        {"verschieben2", "Schieben1"},     {"drehen2", "Drehen1"},
        {"verschrauben3", "Verschrauben1"}, {"soiegelnanEbene1", "SpiegelnanEbene1"},
        {"bewegen3", "Bewegen1"},           {"zentrischeStreckung3", "zentrischeStreckung1"},
        {"Matrix2", "Matrix331"}};
    for (const auto& [name, menuItem] : items) {
        SCOPED_TRACE(name);
        // The release passes NoButton as the held buttons, since none is down any more by then.
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        // The right click alone must pick the cube, the head of the object list; the dialog takes
        // its choice from this pick.
        ASSERT_EQ(pick().PickedObject, model().ObjectListHead);
        auto* menu = window->findChild<QMenu*>(QStringLiteral("Popupobj"));
        ASSERT_TRUE(menu && menu->isVisible());
        QAction* item = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
        // Triggering the action from code does not close the menu, so it is hidden by hand.
        menu->hide();
        test::ProcessEventsFor(20);
        TransformDialog* dialog = TransformDialogOfItem(*window, menuItem);
        ASSERT_TRUE(dialog && dialog->isVisible());
        // Nothing was chosen inside the dialog, so the count of 1 can only come from the
        // right-clicked object.
        EXPECT_EQ(dialog->countLabel()->text(), QStringLiteral("1"));
        // Closed before the next round, so that the next right click reaches the drawing with no
        // dialog left open.
        dialog->reject();
        test::ProcessEventsFor(10);
    }
}

}  // namespace
}  // namespace kiv
