// The free-form surface dialog in the shown main window: opened from its
// item with two support polygons in the model, both chosen with Enter, OK
// makes the surface through them.

#include "app/freeform_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/pick_window_fixture.h"
#include "core/list.h"
#include "dialogs/ui/freeform_dialog.h"
#include "modelling/freeform_dialog.h"
#include "modelling/polyline_objects.h"
#include "protocol/object_store.h"

namespace kiv {
namespace {

class FreeFormDialogWindowTest : public test::PickWindowTest {};

TEST_F(FreeFormDialogWindowTest, TwoChosenPolygonsMakeTheSurface) {
    DeleteObject(1, model().ObjectListHead);  // the fixture's cube
    for (int i = 0; i < 2; ++i) {
        matrix x{0, 1, 2, 3}, y(4, 2.0L * i), z{0, 0.5L, 0.5L, 0};
        CreateOpenPolylineObject("rot", 1, "", x, y, z, nullptr, nullptr);
    }
    QAction* item = window->menuItem(QStringLiteral("Freiformflchen1"));
    ASSERT_TRUE(item);
    window->updateMenuState();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(20);
    FreeFormDialog* dialog = FreeFormDialogOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    dialog->field(0)->setText(QStringLiteral("3"));
    dialog->field(1)->setText(QStringLiteral("2"));
    WhileWaiting([this] { KeyUp(Qt::Key_Return); });
    dialog->findChild<QPushButton*>(QStringLiteral("LP1"))->click();
    test::ProcessEventsFor(50);
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("Lleit"))->text().startsWith(QStringLiteral(" \n2")));
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
    const Objektdaten* surface = model().ObjectListTail;
    ASSERT_TRUE(IsFreeFormObject(surface)) << model().ErrorText;
    EXPECT_EQ(surface->faceCount, 4 * 6 * 2);  // 3·2 by 1·2 cells
}

}  // namespace
}  // namespace kiv
