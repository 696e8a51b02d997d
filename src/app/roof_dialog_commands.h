#pragma once
// The item of the 3D objects menu that opens the roof dialog.

namespace kiv {

class FormDialog;
class MainWindow;

void ConnectRoofDialog(MainWindow& window);
// Nil before the item is connected.
FormDialog* RoofDialogWindow(const MainWindow& window);

}  // namespace kiv
