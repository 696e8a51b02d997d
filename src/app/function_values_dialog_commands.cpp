#include "app/function_values_dialog_commands.h"

#include "app/dialog_items.h"
#include "commands/command_id.h"
#include "ui/dialogs/function_values_dialog.h"

namespace kiv {

namespace {

constexpr CommandId FunctionValuesItem = CommandId::FunctionValues;

}  // namespace

void ConnectFunctionValuesDialog(MainWindow& window) {
    QAction* item = window.menuItem(FunctionValuesItem);
    if (!item) return;
    // Made once, hidden, and shown again by every use of its item.
    auto* dialog = new FunctionValuesDialog(&window);
    MarkDialogItem(dialog, FunctionValuesItem);
    dialog->runCommand = DialogSteps(window);
    OpenDialogFromItem(window, item, dialog);
}

FunctionValuesDialog* FunctionValuesDialogOf(const MainWindow& window) {
    return DialogOfItem<FunctionValuesDialog>(window, FunctionValuesItem);
}

}  // namespace kiv
