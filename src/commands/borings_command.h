#pragma once
// The boring commands: the solid picked, the cross-section drawn in the
// drawing, the hole drilled along the viewing direction.

#include <cstdint>

#include "dialogs/corner_count_dialog.h"

namespace kiv {

// The menu command for the kind; the cutter's line takes the colour of the
// colour table's entry colourIndex, and the regular boring asks for its
// corners. ok tells whether a hole was drilled.
void DrillHoleCommand(int32_t kind, int32_t colourIndex, const CornerCountQuestion& askCorners, uint8_t& ok);

}  // namespace kiv
