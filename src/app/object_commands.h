#pragma once
// The items that delete chosen objects or change their line width: the Edit
// and Change menus, the object pop-ups, the tool panel and the Del key.

namespace kiv {

class MainWindow;

void ConnectObjectCommands(MainWindow& window);

// The Del key of the drawing.
void DeleteChosenObjects();

}  // namespace kiv
