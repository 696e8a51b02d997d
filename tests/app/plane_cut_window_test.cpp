// The cut dialog in the main window: the only visible object is chosen at
// once, a plane that misses keeps the dialog open, and OK cuts the cube.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/pick_window_fixture.h"
#include "app/plane_cut_window.h"
#include "commands/command_id.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"

namespace kiv {
namespace {

using PlaneCutWindowTest = test::PickWindowTest;

TEST_F(PlaneCutWindowTest, TheItemOpensTheDialogAndOkCutsTheOnlyObject) {
    window->updateMenuState();
    QAction* item = window->menuItem(CommandId::CutByPlane);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(30);
    auto* dialog = window->findChild<PlaneCutWindow*>(QStringLiteral("TFtrennen"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    ASSERT_TRUE(model().SelectionHead);
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("BOK"));
    EXPECT_EQ(dialog->edit(2)->text(), QStringLiteral("1"));  // the xy plane: only d is typed
    EXPECT_FALSE(dialog->edit(0)->isEnabled());
    dialog->edit(3)->setText(QStringLiteral("1"));
    ok->click();
    test::ProcessEventsFor(30);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(model().ObjectCount, 1);
    dialog->edit(3)->setText(QStringLiteral("0,3"));  // the comma rule
    ok->click();
    test::ProcessEventsFor(30);
    EXPECT_FALSE(dialog->isVisible());
    ModelState& m = model();
    ASSERT_EQ(m.ObjectCount, 2);
    EXPECT_NEAR(static_cast<double>(SolidVolume(m.ObjectListHead)), 0.3, 1e-9);
    EXPECT_NEAR(static_cast<double>(SolidVolume(m.ObjectListTail)), 0.7, 1e-9);
    int stored = 0;
    for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) stored += line->line.starts_with('~') ? 1 : 0;
    EXPECT_EQ(stored, 2);
}

// The yz plane left at x = 0 is not taken unasked when the dialog shows again:
// d must be typed.
TEST_F(PlaneCutWindowTest, TheYzPlaneAtTheOriginAsksForItsDistance) {
    QAction* item = window->menuItem(CommandId::CutByPlane);
    window->updateMenuState();
    item->trigger();
    test::ProcessEventsFor(30);
    auto* dialog = window->findChild<PlaneCutWindow*>(QStringLiteral("TFtrennen"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    const QList<QRadioButton*> kinds =
        dialog->findChild<QWidget*>(QStringLiteral("Keb"))->findChildren<QRadioButton*>();
    ASSERT_EQ(kinds.size(), 4);
    kinds[1]->click();  // the yz plane
    dialog->edit(3)->setText(QStringLiteral("0"));
    dialog->close();
    item->trigger();
    test::ProcessEventsFor(30);
    EXPECT_EQ(dialog->edit(3)->text(), QStringLiteral("?"));
    EXPECT_TRUE(dialog->edit(3)->isEnabled());
}

}  // namespace
}  // namespace kiv
