#pragma once
// The handlers the main window shares between its menus: what opening any top
// menu does first, and "repeat the last command".

namespace kiv {

class MainWindow;

// After the window's own connections, so that a waiting pick is already
// cancelled when a menu's preparations run.
void ConnectMenuHandlers(MainWindow& window);

}  // namespace kiv
