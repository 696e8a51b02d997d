#pragma once
// A dashed line taken apart into the thin lines that draw it: dashes and spaces
// measured in units of pixels along the line from its start, and whatever is
// left beyond the last space drawn whole. A line shorter than one unit is a
// single pixel at its start.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct DashedLine {
    bool singlePixel = false;
    int64_t pixelX = 0, pixelY = 0;  // the pixel, rounded halves to even
    std::vector<std::pair<Vector2, Vector2>> pieces;
};

// Empty for ends that are not finite or a pattern so fine that the line would
// need more than a few million dashes.
DashedLine DashedLinePieces(const Vector2& from, const Vector2& to, Extended unit, Extended dash, Extended space);

}  // namespace kiv
