#pragma once
// Whether one row of a free-form surface's point grid (rows of n + 1 points,
// row after row) is a closed plane curve.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// closed: the row's first and last point are equal; planar: 0, or for a closed
// row whether its points lie in one plane. Row a counts from 1; a row that the
// object's points do not fill gives 0 and 0.
void IsGridRowClosedPlanarCurve(const Objektdaten& object, int32_t a, int32_t n, uint8_t& planar, uint8_t& closed);

}  // namespace kiv
