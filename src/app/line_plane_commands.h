#pragma once
// The menu items of the line and plane constructions.

namespace kiv {

class MainWindow;

void ConnectLinePlaneCommands(MainWindow& window);

}  // namespace kiv
