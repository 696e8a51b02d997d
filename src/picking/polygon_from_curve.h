#pragma once
// A curve of the model taken as the polygon being drawn.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// The curve or polygon at the pixel, normalised (a transformed one is first
// frozen under a temporary name), its points moved along the view onto the
// image plane. False when nothing is hit; otherwise nodes hold those points,
// or nothing when the curve forms no chain, and convex tells whether the
// plane curve turns one way.
bool TakeCurveAtPixel(int32_t x, int32_t y, OwnedList<PointNode>& nodes, uint8_t& convex);

}  // namespace kiv
