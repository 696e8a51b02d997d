#pragma once
// The menu items of the parallels and parallel planes at a distance.

namespace kiv {

class MainWindow;

void ConnectDistanceCommands(MainWindow& window);

}  // namespace kiv
