#pragma once
// "Change polygon" of the polygon and spline dialog.

namespace kiv {

class SplineDialog;

// The dialog's change label runs the change of a picked polygon.
void AttachPolygonChange(SplineDialog& dialog);

}  // namespace kiv
