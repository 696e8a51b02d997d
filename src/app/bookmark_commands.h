#pragma once
// The edit menu's bookmarks item and its window.

namespace kiv {

class MainWindow;
class BookmarksDialog;

void ConnectBookmarkCommands(MainWindow& window);
// The bookmarks window, made once; nil before ConnectBookmarkCommands.
BookmarksDialog* BookmarksDialogOf(const MainWindow& window);

}  // namespace kiv
