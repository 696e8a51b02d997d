#pragma once
// The roof over an x by y rectangle on the ground plane: a saddle roof with its
// ridge along x, or a hip roof (a tent roof over a square), from its height or
// the inclination of its faces, the one completed from the other.

#include "dialogs/dialog_description.h"

namespace kiv {

const DialogDescription& RoofDialog();

// The horizontal distance from the eaves to the ridge: half the width of a
// saddle roof, half the shorter side of a hip roof.
Extended RoofHalfSpan(Extended x, Extended y, bool hipRoof);

}  // namespace kiv
