#pragma once
// The items of the 3D objects menu that open the solid dialogs.

#include <string>
#include "commands/command_id.h"

namespace kiv {

class FormDialog;
class MainWindow;

// Each item shows its dialog, centred on the window and without blocking; an
// open dialog follows a switch of the language.
void ConnectSolidDialogs(MainWindow& window);

// The dialog that the item opens; nil before the items are connected.
FormDialog* SolidDialogOfItem(const MainWindow& window, CommandId item);

}  // namespace kiv
