// The profile surface dialog in the shown main window: opened from its menu
// item and confirmed with its defaults; the tube lands in the model.

#include "app/profile_surface_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "app/pick_window_fixture.h"
#include "core/model_state.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/ui/profile_surface_window.h"

namespace kiv {
namespace {

using ProfileSurfaceDialogWindowTest = test::PickWindowTest;

TEST_F(ProfileSurfaceDialogWindowTest, TheItemOpensTheDialogAndOkWritesTheTube) {
    QAction* action = window->menuItem(QStringLiteral("Rohrflchen1"));
    ASSERT_TRUE(action && action->isEnabled());
    action->trigger();
    test::ProcessEventsFor(20);
    ProfileSurfaceWindow* dialog = ProfileSurfaceDialogOfItem(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    // A linear radius: the radius function is neither typed nor picked.
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("z3"))->isEnabled());
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("LP2"))->isVisible());
    dialog->findChild<QRadioButton*>(QStringLiteral("RGr0"))->click();
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("Tr2"))->isEnabled());
    dialog->findChild<QRadioButton*>(QStringLiteral("RGr1"))->click();

    const int objects = model().ObjectCount;
    dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible()) << model().ErrorText;
    ASSERT_EQ(model().ObjectCount, objects + 1);
    const Objektdaten* tube = model().ObjectListTail;
    const HeaderStyle s = CurrentHeaderStyle();
    EXPECT_EQ(tube->firstLine->line, "PROFILFLAECHE " + s.colour + "," + std::to_string(s.width) + "," + s.group);
    EXPECT_EQ(tube->firstLine->next->line, "  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,1,5,20)");
    EXPECT_GT(tube->faceCount, 0);
}

}  // namespace
}  // namespace kiv
