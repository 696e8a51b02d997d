#pragma once
// The menu, pop-up and panel items of union, intersection, difference and the
// merge of all intersections.

namespace kiv {

class MainWindow;

void ConnectBooleanCommands(MainWindow& window);

}  // namespace kiv
