#pragma once
// The items that fade objects, text objects and point objects out and in, and
// delete all text or point objects: the Edit menu, the text-object menu and the
// pop-up menus.

namespace kiv {

class MainWindow;

void ConnectHidingCommands(MainWindow& window);

}  // namespace kiv
