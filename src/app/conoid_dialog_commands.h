#pragma once
// The items that open the conoid and connecting-torse dialogs.

#include <string>
#include "commands/command_id.h"

namespace kiv {

class FormDialog;
class MainWindow;

void ConnectConoidDialogs(MainWindow& window);

// The dialog that the item opens; nil before the items are connected.
FormDialog* ConoidDialogOfItem(const MainWindow& window, CommandId item);

}  // namespace kiv
