#pragma once
// Picking an existing net, as the net command does to extend one and the glue
// tab commands do to edit one, and what both do between their picks.

#include "core/model_records.h"

namespace kiv {

// The main window is closing: a command returns at once, drawing nothing.
bool NetWindowClosing();

// Clears the display list and draws the scene anew.
void RedrawNetScene();

// The net the user picks while only objects with one face may be picked,
// asked again after a miss or a refused object; nil on Esc, or when the only
// visible object is no net.
Objektdaten* PickExistingNet();

}  // namespace kiv
