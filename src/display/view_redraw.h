#pragma once
// The redraws that the drawing area's handlers and the view commands share:
// drawing the scene again with the status line kept, choosing a view and
// drawing it, and the return of a view to its default angles.

#include <cstdint>

namespace kiv {

// Draws the scene again (projecting anew when the view changed) and puts
// back the status text kept in drawingInput(); nothing without objects. While
// a pick waits, its selection is highlighted again.
void RedrawView();

// Draws the scene again as it is shown, shaded when it was, over whatever was
// marked on it; the status line stays.
void RedrawAsShown();
// The same after the pick marks are forgotten, so that none is drawn again.
void RedrawWithoutMarks();

// Makes the flag the only view flag set, then RedrawView.
void SelectViewAndRedraw(uint8_t& viewFlag);

// Zoom and pan reset (when no redraw runs) and the shown view back at its
// default: the axonometry at the axis angles 120 and -105, the oblique views
// at their default angle and factor; any other view is only drawn again.
void RestoreDefaultView();

}  // namespace kiv
