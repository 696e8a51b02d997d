#pragma once
// The menu and pop-up items of nets: unfolding an object, adding glue tabs
// and removing them.

namespace kiv {

class MainWindow;

void ConnectNetCommands(MainWindow& window);

}  // namespace kiv
