#pragma once
// The items that open the dialogs of the surfaces over guide curves.

#include <string>
#include "commands/command_id.h"

namespace kiv {

class FormDialog;
class MainWindow;

// Each item shows its dialog, centred on the window and without blocking.
void ConnectCurveSurfaceDialogs(MainWindow& window);

// The dialog that the item opens; nil before the items are connected.
FormDialog* CurveSurfaceDialogOfItem(const MainWindow& window, CommandId item);

}  // namespace kiv
