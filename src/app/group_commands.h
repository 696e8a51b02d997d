#pragma once
// The group menu's items, the groups panel's icons (which run the same items)
// and the groups management window.

namespace kiv {

class MainWindow;
class GroupsDialog;

void ConnectGroupCommands(MainWindow& window);
// The management window, made once; nil before ConnectGroupCommands.
GroupsDialog* GroupsDialogOf(const MainWindow& window);

}  // namespace kiv
