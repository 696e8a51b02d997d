#pragma once
// The items of the transformation menu and of the object pop-ups that open the
// scaling and shear dialogs.

#include <string>
#include "commands/command_id.h"

namespace kiv {

class MainWindow;
class ObjectChangeDialog;

// Each item shows its dialog without blocking; an open dialog follows a
// switch of the language.
void ConnectScalingDialogs(MainWindow& window);

// The dialog of the main-menu item; nil before the items are connected.
ObjectChangeDialog* ScalingDialogOfItem(const MainWindow& window, CommandId item);

}  // namespace kiv
