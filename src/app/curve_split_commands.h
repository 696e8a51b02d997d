#pragma once
// The menu and pop-up items that open the dialog of splitting an object
// along a curve.

#include <string>

namespace kiv {

class MainWindow;
class CurveSplitWindow;

void ConnectCurveSplitCommands(MainWindow& window);
CurveSplitWindow* CurveSplitWindowOf(const MainWindow& window);

}  // namespace kiv
