#pragma once
// The Transform menu's dialogs that move, mirror, dilate or map objects, and
// the pop-up items that open the same dialogs.

#include <string>
#include "commands/command_id.h"

namespace kiv {

class MainWindow;
class TransformDialog;

void ConnectTransformDialogs(MainWindow& window);
// The dialog that the item opens; nil when none.
TransformDialog* TransformDialogOfItem(const MainWindow& window, CommandId item);

}  // namespace kiv
