#pragma once
// The items for the common outline and the common area of plane polygons.

namespace kiv {

class MainWindow;

void ConnectPolygonOutlineCommands(MainWindow& window);

}  // namespace kiv
