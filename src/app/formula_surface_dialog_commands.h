#pragma once
// The items that open the dialogs of surfaces from formulas (x, y, z of u and
// v; z = f(x, y)) and of the hyperbolic paraboloid.

#include <string>
#include "commands/command_id.h"

namespace kiv {

class MainWindow;
class FormDialog;

void ConnectFormulaSurfaceDialogs(MainWindow& window);

// The dialog of the main-menu item; nil before the items are connected.
FormDialog* FormulaSurfaceDialogOfItem(const MainWindow& window, CommandId item);

}  // namespace kiv
