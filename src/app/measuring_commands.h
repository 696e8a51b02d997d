#pragma once
// The menu items of the measuring commands, of the object information and of
// the point and segment information in the pop-up menus.

namespace kiv {

class MainWindow;

void ConnectMeasuringCommands(MainWindow& window);

}  // namespace kiv
