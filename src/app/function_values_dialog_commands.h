#pragma once
// The item of the Edit menu that opens the function values dialog.

namespace kiv {

class FunctionValuesDialog;
class MainWindow;

// The item shows the dialog, centred on the window and without blocking; the
// open dialog follows a switch of the language.
void ConnectFunctionValuesDialog(MainWindow& window);

// The dialog the item opens; nil before the item is connected.
FunctionValuesDialog* FunctionValuesDialogOf(const MainWindow& window);

}  // namespace kiv
