#pragma once
// The item that manages the user coordinate systems and the window that
// defines a new one.

namespace kiv {

class MainWindow;
class UserSystemDialog;
class UserSystemWindow;

void ConnectUserSystemDialogs(MainWindow& window);

// Nil before the item is connected.
UserSystemWindow* UserSystemManagement(const MainWindow& window);
UserSystemDialog* UserSystemDefinition(const MainWindow& window);

}  // namespace kiv
