#pragma once
// Whether an edge's image is long enough to be drawn at all.

#include <cmath>

#include "core/vectors.h"

namespace kiv {

inline constexpr Extended MinImageLength = 10 * Epsilon;

// hypotl(b - a) >= MinImageLength, decided alike. The image's length is at
// least the larger of its extents: twice the least length is far beyond
// hypotl's rounding, and spares the call for most edges. Not a number goes to
// hypotl, which decides it as before.
inline bool ImageLongEnough(const Vector2& a, const Vector2& b) {
    const Extended dx = fabsl(b.x - a.x), dy = fabsl(b.y - a.y);
    if ((dx > 2 * MinImageLength && !std::isnan(dy)) || (dy > 2 * MinImageLength && !std::isnan(dx))) return true;
    return hypotl(b.x - a.x, b.y - a.y) >= MinImageLength;
}

}  // namespace kiv
