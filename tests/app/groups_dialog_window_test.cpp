// The groups window in the shown main window: opened from its menu item, a
// group chosen in its counts list and locked by its button.

#include "commands/command_id.h"
#include "ui/groups/groups_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/group_commands.h"
#include "app/pick_window_fixture.h"
#include "commands/group_commands.h"
#include "core/groups.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Appends segments in named groups to the protocol, rebuilds the scene so that the groups exist,
// and then works the groups window through its list, name field and buttons. Results are read from
// three places: the widgets, the group functions and the protocol headers. The group list is reset
// before each rebuild, so group numbers follow the order of the appended lines. The menu state is
// refreshed before the window is opened, because the groups came after the main window was set up.
class GroupsDialogWindowTest : public test::PickWindowTest {};

TEST_F(GroupsDialogWindowTest, ChoosingAGroupEnablesItsButtonsAndLockingMarksIt) {
    ResetGroupList();
    // Projekt, Dach and Keller become groups 1, 2 and 3.
    RegenerateScene(test::AppendProtocolLines({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)", "STRECKE rot,1,Dach",
                                               "  DEF(0,1,3,0,5,3)", "STRECKE rot,1,Keller", "  DEF(0,1,5,0,5,5)"}));
    window->updateMenuState();
    QAction* item = window->menuItem(CommandId::LayersManagement);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(20);
    GroupsDialog* dialog = GroupsDialogOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    ASSERT_EQ(dialog->countsList()->count(), 3);
    EXPECT_FALSE(dialog->button(GroupsDialog::Lock)->isEnabled());  // nothing chosen yet
    QListWidget* list = dialog->countsList();
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list itself. Rows count from 0 and groups from 1, so row 1 chooses group 2.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(dialog->chosenGroup(), 2);
    EXPECT_EQ(dialog->nameEdit()->text(), QStringLiteral("Dach"));
    ASSERT_TRUE(dialog->button(GroupsDialog::Lock)->isEnabled());
    EXPECT_FALSE(dialog->button(GroupsDialog::Unlock)->isEnabled());
    EXPECT_TRUE(dialog->button(GroupsDialog::LineWidth)->isEnabled());
    // One press must show in the row's mark, in the group's state and in the buttons, where Lock
    // and Unlock swap their enabled states.
    dialog->button(GroupsDialog::Lock)->click();
    EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("x ")));
    EXPECT_TRUE(GroupLocked(2));
    EXPECT_TRUE(dialog->button(GroupsDialog::Unlock)->isEnabled());
    EXPECT_FALSE(dialog->button(GroupsDialog::Lock)->isEnabled());
    EXPECT_FALSE(dialog->button(GroupsDialog::LineWidth)->isEnabled());  // a locked group keeps its widths
    // A typed name loses its blanks and dots at once.
    dialog->nameEdit()->clear();
    QTest::keyClicks(dialog->nameEdit(), QStringLiteral("a b.c"));
    EXPECT_EQ(dialog->nameEdit()->text(), QStringLiteral("abc"));
    // New takes the name from the edit. With three groups present, abc gets number 4 and the list
    // grows by one row.
    dialog->button(GroupsDialog::New)->click();
    EXPECT_EQ(GroupNumber("abc"), 4);
    EXPECT_EQ(list->count(), 4);
    dialog->close();
}

TEST_F(GroupsDialogWindowTest, TheLineWidthButtonGivesTheChosenGroupTheCurrentWidth) {
    ResetGroupList();
    RegenerateScene(test::AppendProtocolLines({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)", "STRECKE rot,1,Dach",
                                               "  DEF(0,1,3,0,5,3)"}));
    // Differs from the width 1 in the appended headers, so a changed header can be told from an
    // untouched one.
    prefs().CurrentLineWidth = 4;
    window->updateMenuState();
    window->menuItem(CommandId::LayersManagement)->trigger();
    test::ProcessEventsFor(20);
    GroupsDialog* dialog = GroupsDialogOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_FALSE(dialog->button(GroupsDialog::LineWidth)->isEnabled());  // nothing chosen yet
    QListWidget* list = dialog->countsList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    ASSERT_TRUE(dialog->button(GroupsDialog::LineWidth)->isEnabled());
    dialog->button(GroupsDialog::LineWidth)->click();
    // Only headers starting with STRECKE are collected, which leaves out the cube. Dach must go
    // from 1 to 4 while Projekt keeps its 1.
    std::vector<std::string> headers;
    for (Texte* line = model().ProtocolHead; line; line = line->next)
        if (line->line.rfind("STRECKE", 0) == 0) headers.push_back(line->line);
    EXPECT_EQ(headers, (std::vector<std::string>{"STRECKE rot,1,Projekt", "STRECKE rot,4,Dach"}));
    dialog->close();
}

TEST_F(GroupsDialogWindowTest, UndoHidesTheWindowAndTakesARenameBack) {
    ResetGroupList();
    // Set before the rebuild, so that the history holds the state with the old names when Undo is
    // called.
    model().UndoSnapshotPending = 1;  // the first step of the history
    RegenerateScene(test::AppendProtocolLines({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)", "STRECKE rot,1,Dach",
                                               "  DEF(0,1,3,0,5,3)"}));
    window->updateMenuState();
    window->menuItem(CommandId::LayersManagement)->trigger();
    test::ProcessEventsFor(20);
    GroupsDialog* dialog = GroupsDialogOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    // The rename is called directly while the window is open, so the window has to react to an
    // undo of a change it did not start.
    ASSERT_TRUE(RenameGroup(2, "Haus"));
    Undo();
    EXPECT_FALSE(dialog->isVisible());  // its chosen group may be gone
    // Comparing the whole list also shows that the order of the groups survived the undo.
    EXPECT_EQ(groups().names, (std::vector<std::string>{"Projekt", "Dach"}));
}

}  // namespace
}  // namespace kiv
