#pragma once
// The menu items of the corner and edge dialog: cut a corner, cut all
// corners, chamfer or round an edge.

namespace kiv {

class MainWindow;
class CornerEdgeWindow;

void ConnectCornerEdgeCommands(MainWindow& window);

// The window the items open; nil before they were connected.
CornerEdgeWindow* CornerEdgeWindowOf(const MainWindow& window);

}  // namespace kiv
