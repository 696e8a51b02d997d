#pragma once
// The menu items of parallel curves, evolvents, parallel polygons, trimming,
// rounding and sorting a curve.

namespace kiv {

class MainWindow;

void ConnectOffsetCommands(MainWindow& window);

}  // namespace kiv
