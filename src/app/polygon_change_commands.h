#pragma once
// The change label of the polygon and spline dialog.

namespace kiv {

class MainWindow;

// After ConnectSplineDialog: its dialog's "change polygon" runs the change.
void ConnectPolygonChange(MainWindow& window);

}  // namespace kiv
