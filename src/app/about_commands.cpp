/*
 * Makes the about window once, as a child of the main window, and opens it modally from its menu
 * item; the mark with the item's command id is what AboutWindowOf finds it by.
 */
#include "app/about_commands.h"

#include "app/about_window.h"
#include "app/dialog_items.h"
#include "app/main_window.h"
#include "app/settings_file.h"
#include "app/tool_dialogs.h"
#include "commands/command_id.h"

namespace kiv {

namespace {

constexpr CommandId AboutItem = CommandId::AboutKiv;

}  // namespace

void ConnectAboutCommands(MainWindow& window) {
    QAction* item = window.menuItem(AboutItem);
    if (!item) return;
    auto* about = new AboutWindow(&window);
    MarkDialogItem(about, AboutItem);
    about->secondsOfUse = [&window] { return window.Usage.total(SecondOfDayNow()); };
    window.connectCommand(item, [&window, about] {
        // The same window is opened each time, so its size and place are worked out afresh before
        // exec.
        FitFormToControls(*about);
        CentreDialogOnMainForm(*about, window);
        about->exec();
    });
}

AboutWindow* AboutWindowOf(const MainWindow& window) { return DialogOfItem<AboutWindow>(window, AboutItem); }

}  // namespace kiv
