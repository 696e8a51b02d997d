/*
 * Connects the item for user coordinate systems with two windows that are made once and work in
 * turn. The management window opens from the item and can ask for a new system; the definition
 * dialog then opens, and when it is done it brings the management window back with a fresh list.
 */
#include "app/user_system_dialog_commands.h"

#include <QAction>
#include <QComboBox>

#include "app/dialog_items.h"
#include "app/main_window.h"
#include "app/tool_dialogs.h"
#include "commands/command_id.h"
#include "ui/dialogs/user_system_dialog.h"
#include "ui/dialogs/user_system_window.h"

namespace kiv {

void ConnectUserSystemDialogs(MainWindow& window) {
    QAction* item = window.menuItem(CommandId::UserCoordinateSystems);
    // Without the item neither window is made, and both lookups below return null.
    if (!item) return;
    auto* management = new UserSystemWindow(&window);
    auto* definition = new UserSystemDialog(&window);
    definition->runCommand = DialogSteps(window);
    management->afterChange = [&window] { window.updateMenuState(); };
    management->defineNew = [&window, definition] {
        definition->prepareToShow();
        CentreDialogOnMainForm(*definition, window);
        RememberToolDialog(*definition);  // a dialog of the frame: the next top menu closes it
        definition->show();
    };
    definition->afterDefinition = [&window, management] {
        window.updateMenuState();
        if (!management->isVisible()) management->show();
        management->refresh();
        management->names()->setFocus();
    };
    window.connectCommand(item, [&window, management] {
        const QRect frame = window.frameGeometry();
        // A main window at (100, 80) puts the management window at (110, 130).
        management->move(frame.left() + 10, frame.top() + 50);
        management->show();
        management->raise();
    });
}

// Found by type alone, so the window should hold one of each.
UserSystemWindow* UserSystemManagement(const MainWindow& window) { return window.findChild<UserSystemWindow*>(); }
UserSystemDialog* UserSystemDefinition(const MainWindow& window) { return window.findChild<UserSystemDialog*>(); }

}  // namespace kiv
