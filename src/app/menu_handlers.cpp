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
#include "commands/repeat_command.h"
#include "commands/top_menu_opening.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr const char* RepeatItem = "letztenBefehlwiederholen1";

QString Name(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

MenuOpeningSteps WindowSteps(MainWindow& window) {
    MenuOpeningSteps steps;
    steps.closeToolDialog = CloseOpenToolDialog;
    steps.cancelRunningCommand = [&window] {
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
    for (std::string_view name : TopMenuNames()) {
        QMenu* menu = window.menu(Name(name));
        if (!menu) continue;
        const TopMenu top = *TopMenuNamed(name);
        QObject::connect(menu, &QMenu::aboutToShow, &window,
                         [&window, top] { PrepareWindowTopMenu(window, top); });
    }
}

void ConnectRepeatCommand(MainWindow& window) {
    QAction* repeat = window.menuItem(QString::fromLatin1(RepeatItem));
    if (!repeat) return;
    window.connectCommand(repeat, [&window] { RepeatLastMenuCommand(window); });
}

}  // namespace

void PrepareWindowTopMenu(MainWindow& window, TopMenu menu) { PrepareTopMenu(menu, WindowSteps(window)); }

void RepeatLastMenuCommand(MainWindow& window) {
    RepeatLastCommand([&window](const std::string& item) {
        if (QAction* action = window.menuItem(QString::fromStdString(item))) action->trigger();
    });
}

void ConnectMenuHandlers(MainWindow& window) {
    ConnectMenuOpening(window);
    ConnectRepeatCommand(window);
}

}  // namespace kiv
