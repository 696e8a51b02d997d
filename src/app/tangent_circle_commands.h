#pragma once
// The menu items of the circles touching two or three curves.

namespace kiv {

class MainWindow;

void ConnectTangentCircleCommands(MainWindow& window);

}  // namespace kiv
