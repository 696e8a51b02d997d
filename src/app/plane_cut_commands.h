#pragma once
// The menu and pop-up items of cutting an object by a plane.

namespace kiv {

class MainWindow;

void ConnectPlaneCutCommands(MainWindow& window);

}  // namespace kiv
