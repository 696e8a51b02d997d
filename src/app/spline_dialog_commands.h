#pragma once
// The item of the 2D objects menu that opens the polygon and spline dialog.

namespace kiv {

class MainWindow;
class SplineDialog;

// The item shows the dialog without blocking; an open dialog follows a switch
// of the language.
void ConnectSplineDialog(MainWindow& window);

// Nil before the item is connected.
SplineDialog* SplineDialogOf(const MainWindow& window);

}  // namespace kiv
