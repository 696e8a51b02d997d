#pragma once
// The items of the 2D objects menu that open the plane figure dialogs.

#include <string>
#include "commands/command_id.h"

namespace kiv {

class FormDialog;
class MainWindow;

// Each item shows its dialog, centred on the window and without blocking; an
// open dialog follows a switch of the language.
void ConnectPlaneFigureDialogs(MainWindow& window);

// The dialog that the item opens; nil before the items are connected.
FormDialog* PlaneFigureDialogOfItem(const MainWindow& window, CommandId item);

}  // namespace kiv
