#pragma once
// The items that copy picked faces and give picked faces a colour.

namespace kiv {

class MainWindow;

void ConnectFacetCommands(MainWindow& window);

}  // namespace kiv
