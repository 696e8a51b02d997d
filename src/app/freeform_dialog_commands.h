#pragma once
// The free-form surface item opens its dialog.

namespace kiv {
class MainWindow;
}

namespace kiv {

class FreeFormDialog;

void ConnectFreeFormDialog(MainWindow& window);
FreeFormDialog* FreeFormDialogOf(const MainWindow& window);

}  // namespace kiv
