#pragma once
// The menu items of the intersection points of lines, planes and curves with curves.

namespace kiv {

class MainWindow;

void ConnectIntersectionCommands(MainWindow& window);

}  // namespace kiv
