#pragma once
// Turning the view by a right drag: the press takes the values of the view's
// dialog, each step of more than DragThreshold pixels turns the view and
// redraws it fast (wire frame, thin lines, no shading), and the release writes
// the angles back into the dialogs and redraws in full.

#include <cstdint>
#include <vector>

#include "display/view_drag.h"

namespace kiv {

struct FormField;

// The dialog fields of the view that a drag turns; nil for None.
std::vector<FormField>* DragDialogFields(TurnableView turnable);

// The shown view turns by a drag: a turnable view, outside the basic module,
// with no shading pending.
bool ViewTurnsByDrag();

// The right button went down at (x, y) on a turnable view.
void BeginViewDrag(int32_t x, int32_t y);

// One drag step to (x, y); false, with nothing done, while a step redraws or
// when the pointer has not moved far enough.
bool DragRotationStep(int32_t x, int32_t y);

// The dragged values into the view dialogs, with two decimals; the axonometric
// view also gives the normal axonometry's axis angles (one decimal).
void WriteDragValuesToDialogs(TurnableView turnable);

// The right button went up after a drag: the values written back and the view
// drawn in full, shaded again when it was shaded.
void EndViewDrag();

}  // namespace kiv
