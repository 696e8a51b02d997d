#pragma once
// The profile surface item opens its dialog.

#include <string>


namespace kiv {

class MainWindow;
class ProfileSurfaceWindow;

// Shows the dialog centred on the window, without blocking.
void ConnectProfileSurfaceDialog(MainWindow& window);
ProfileSurfaceWindow* ProfileSurfaceDialogOfItem(const MainWindow& window);

}  // namespace kiv
