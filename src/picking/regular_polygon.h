#pragma once
// A regular polygon drawn by its centre and its first vertex.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// Waits for the centre, previews the polygon at the pointer and takes the
// next click as the first vertex; the count vertices go to nodes. colour is
// an index of the colour table. Esc or Enter leave nodes empty.
void DrawRegularPolygon(uint8_t planeMode, int32_t colour, int32_t count, OwnedList<PointNode>& nodes);

}  // namespace kiv
