/*
 * Ties the main window to the shared rules for opening a top menu and for repeating a command.
 * WindowSteps packs this window's clean-up actions into callbacks, and PrepareTopMenu receives
 * them with the menu being opened. Repeating goes back through the menu item, so it takes the same
 * route as a click.
 */
#include "app/menu_handlers.h"

#include <QAction>
#include <QMenu>

#include "app/command_runner.h"
#include "app/main_window.h"
#include "app/menu_enabling.h"
#include "app/pick_sessions.h"
#include "app/tool_column.h"
#include "app/tool_dialogs.h"
#include "app/view_column.h"
#include "commands/command_id.h"
#include "commands/repeat_command.h"
#include "menus/top_menu_opening.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr CommandId RepeatItem = CommandId::RepeatLastCommand;

MenuOpeningSteps WindowSteps(MainWindow& window) {
    MenuOpeningSteps steps;
    steps.closeToolDialog = CloseOpenToolDialog;
    steps.cancelRunningCommand = [&window] {
        // A waiting pick belongs to the command runner and is cancelled there; the other branch is
        // for when nothing waits.
        if (pick().PickActive || window.pickSessions().waiting()) window.commands().cancelWaitingPick();
        else CancelRunningCommand();  // forgets the marks of the last command and the selection
    };
    steps.closeViewDialogs = CloseViewDialogs;
    steps.hideAllFlyouts = [&window] {
        HideToolPanels(window);
        HideViewColumnPanels(window);
    };
    return steps;
}

void ConnectMenuOpening(MainWindow& window) {
    for (CommandId name : TopMenuNames()) {
        QMenu* menu = window.menu(name);
        if (!menu) continue;
        // Dereferenced without a check: every name TopMenuNames lists must also be known to
        // TopMenuNamed.
        const TopMenu top = *TopMenuNamed(name);
        // With the window as context object, Qt drops the connection when the window is destroyed,
        // so the captured reference is not used afterwards.
        QObject::connect(menu, &QMenu::aboutToShow, &window,
                         [&window, top] { PrepareWindowTopMenu(window, top); });
    }
}

void ConnectRepeatCommand(MainWindow& window) {
    QAction* repeat = window.menuItem(RepeatItem);
    if (!repeat) return;
    window.connectCommand(repeat, [&window] { RepeatLastMenuCommand(window); });
}

}  // namespace

void PrepareWindowTopMenu(MainWindow& window, TopMenu menu) { PrepareTopMenu(menu, WindowSteps(window)); }

void RepeatLastMenuCommand(MainWindow& window) {
    RepeatLastCommand([&window](CommandId item) {
        // A remembered item that this window does not have is passed over silently.
        if (QAction* action = window.menuItem(item)) action->trigger();
    });
}

void ConnectMenuHandlers(MainWindow& window) {
    ConnectMenuOpening(window);
    ConnectRepeatCommand(window);
}

}  // namespace kiv
