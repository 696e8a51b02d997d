#pragma once
// The menu items of the tangent and normal constructions.

namespace kiv {

class MainWindow;

void ConnectTangentCommands(MainWindow& window);

}  // namespace kiv
