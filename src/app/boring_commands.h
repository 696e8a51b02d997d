#pragma once
// The menu and panel items of the prismatic, regular prismatic and cylindrical borings.

namespace kiv {

class MainWindow;

void ConnectBoringCommands(MainWindow& window);

}  // namespace kiv
