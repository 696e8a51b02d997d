/*
 * Cuts a line into dash pieces, or marks it as a single pixel when it is too short; a non-finite
 * length or too many dashes yields an empty result.
 */
#include "display/dashed_lines.h"

#include <cmath>

namespace kiv {

namespace {
constexpr Extended MostDashes = 4e6L;
}

DashedLine DashedLinePieces(const Vector2& from, const Vector2& to, Extended unit, Extended dash, Extended space) {
    DashedLine line;
    Extended dx = to.x - from.x, dy = to.y - from.y;
    const Extended length = sqrtl(dx * dx + dy * dy);
    if (!std::isfinite(length) || !std::isfinite(unit)) return line;
    if (length < unit + 0.5L) {
        line.singlePixel = true;
        line.pixelX = RoundHalfEven(from.x);
        line.pixelY = RoundHalfEven(from.y);
        return line;
    }
    dx /= length;
    dy /= length;
    // From 0 to 10 with unit 1, dash 3 and space 1 the period is 4 and the count 2: dashes 0 to 3
    // and 4 to 7, then the rest 8 to 10.
    const Extended period = (dash + space) * unit;
    Extended count = period > 0 ? truncl(length / period) : 1;
    // An infinite quotient is refused here too, before the cast to an integer.
    if (!(count <= MostDashes)) return line;
    if (count == 0) count = 1;
    Vector2 at = from;
    for (int64_t i = 0; i < static_cast<int64_t>(count); ++i) {
        line.pieces.push_back({at, {at.x + unit * dash * dx, at.y + unit * dash * dy}});
        at = {at.x + period * dx, at.y + period * dy};
    }
    // The first dash is drawn even when it passes the end; the rest only when the end lies ahead.
    if ((to.x - at.x) * dx >= 0 && (to.y - at.y) * dy >= 0) line.pieces.push_back({at, to});
    return line;
}

}  // namespace kiv
