#pragma once
// The handlers the main window shares between its menus: what opening any top
// menu does first, and "repeat the last command".

#include "menus/top_menu_opening.h"

namespace kiv {

class MainWindow;

// What opening the top menu does first, also run by the openers of the tool column.
void PrepareWindowTopMenu(MainWindow& window, TopMenu menu);

// After the window's own connections, so that a waiting pick is already
// cancelled when a menu's preparations run.
void ConnectMenuHandlers(MainWindow& window);

// The handler of "repeat the last command": the remembered item is triggered
// as a click would, so that its command, too, starts through the window's
// command runner, after the repeat has returned.
void RepeatLastMenuCommand(MainWindow& window);

}  // namespace kiv
