#pragma once
// The menu and pop-up items that round polygon corners.

namespace kiv {

class MainWindow;

void ConnectPolygonCornerCommands(MainWindow& window);

}  // namespace kiv
