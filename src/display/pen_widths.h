#pragma once
// Pen widths of the line widths 1 to 5 on printer and metafile canvases, in
// hundredths of a millimetre.

#include <cstdint>

namespace kiv {

inline constexpr int32_t PenWidthTable[5] = {35, 55, 75, 95, 115};

// The table's width for a line width; one outside 1 to 5 counts as 1.
inline int32_t PenWidthOf(int32_t lineWidth) {
    return PenWidthTable[lineWidth >= 1 && lineWidth <= 5 ? lineWidth - 1 : 0];
}

}  // namespace kiv
