#pragma once
// The items that open the point, segment and space curve dialogs, and the
// grid and coordinate-axes commands with their modal value dialogs.

#include <string>
#include "commands/command_id.h"

namespace kiv {

class MainWindow;
class FormDialog;

void ConnectPointDialogs(MainWindow& window);

// The dialog of the main-menu item; nil before the items are connected.
FormDialog* PointDialogOfItem(const MainWindow& window, CommandId item);

}  // namespace kiv
