#pragma once
// The items that fade objects and text objects out and in, and delete text
// objects: the Edit menu, the text-object menu and the pop-up menus.

namespace kiv {

class MainWindow;

void ConnectHidingCommands(MainWindow& window);

}  // namespace kiv
