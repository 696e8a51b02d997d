#pragma once
// The menu items of the circle and conic constructions.

namespace kiv {

class MainWindow;

void ConnectCircleCommands(MainWindow& window);

}  // namespace kiv
