#pragma once
// The menu items that delete edges or faces: a modal choice of the way of
// picking, then the deletion itself.

namespace kiv {

class MainWindow;

void ConnectEdgeFaceDeletionCommands(MainWindow& window);

}  // namespace kiv
