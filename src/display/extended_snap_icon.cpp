/*
 * Draws the icon of the extended snap: two crossing edges under a red star, struck out with a
 * black cross when the snap is inactive.
 */
#include "display/extended_snap_icon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kiv {

namespace {

std::vector<IconPoint> StarPoints(double cx, double cy, double outer) {
    std::vector<IconPoint> points;
    const double inner = outer * 0.45;
    // Eleven points, 36 degrees apart from the top, alternate between outer and inner radius; the
    // last repeats the first and closes the outline.
    for (int i = 0; i <= 10; ++i) {
        const double t = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        points.push_back({std::round(cx + r * std::cos(t)), std::round(cy + r * std::sin(t))});
    }
    return points;
}

}  // namespace

IconShape ExtendedSnapIconShape(bool active, int width, int height) {
    using namespace icon_colours;
    IconSketch sketch(width, height);
    sketch.Frame(Grey);
    const int cx = width / 2, cy = height / 2;
    // At least 3, however small the icon. A 16 by 16 icon gives 5, so the star's outlines have
    // radii 4, 2.5 and 1.
    const int reach = std::max(3, std::min(width, height) / 2 - 3);
    // Two edges crossing where the snap catches.
    sketch.Pen(Black).IconLine(cx - reach - 4, cy + reach, cx + reach + 4, cy - reach);
    sketch.IconLine(cx - reach - 4, cy - reach / 2, cx + reach + 4, cy + reach / 2);
    // Nested outlines make the star solid over the edges.
    const double outer = std::max(2, reach - 1);
    sketch.Pen(Red, 2);
    for (double r = outer; r > 0.5; r -= 1.5) sketch.IconPolyline(StarPoints(cx, cy, r));
    if (!active) {
        sketch.Pen(Black, 2).IconLine(2, 2, width - 3, height - 3);
        sketch.IconLine(2, height - 3, width - 3, 2);
    }
    return sketch.Take();
}

}  // namespace kiv
