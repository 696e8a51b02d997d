/*
 * Creates the bookmarks window, opens it from its menu item and passes its restore request to the
 * command runner. If the menu item does not exist, neither does the window.
 */
#include "app/bookmark_commands.h"

#include "app/bookmarks_dialog.h"
#include "app/command_runner.h"
#include "app/dialog_items.h"
#include "app/main_window.h"
#include "app/tool_dialogs.h"
#include "commands/bookmarks.h"
#include "commands/command_id.h"
#include "display/regenerate.h"

namespace kiv {

namespace {

constexpr CommandId BookmarksItem = CommandId::Bookmarks;

}  // namespace

void ConnectBookmarkCommands(MainWindow& window) {
    QAction* item = window.menuItem(BookmarksItem);
    if (!item) return;
    auto* dialog = new BookmarksDialog(&window);
    MarkDialogItem(dialog, BookmarksItem);
    // Like undo, the restore runs as a command, never inside a waiting one.
    dialog->goTo = [&window](const std::string& name) {
        // The name is copied into the command, which may start after this call has returned. For
        // the same reason RunUnderWay is asked at the start of the command, not at the click.
        window.commands().run([name] {
            if (!RunUnderWay()) GoToBookmark(name);
        });
    };
    QObject::connect(&window, &MainWindow::newProjectShown, dialog, &BookmarksDialog::forgetNames);
    window.connectCommand(item, [&window, dialog] {
        CentreDialogOnMainForm(*dialog, window);
        dialog->show();
        dialog->raise();
    });
}

BookmarksDialog* BookmarksDialogOf(const MainWindow& window) {
    return DialogOfItem<BookmarksDialog>(window, BookmarksItem);
}

}  // namespace kiv
