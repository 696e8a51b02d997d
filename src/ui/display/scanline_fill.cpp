/*
 * Flood fill by horizontal runs: a start pixel is taken from a stack, stretched left and right and
 * painted, and the rows above and below supply new starts. The explicit stack keeps large regions
 * from deep recursion.
 */
#include "ui/display/scanline_fill.h"

#include <vector>

namespace kiv {

int ScanlineFill(QImage& image, int x, int y, const QColor& fill) {
    if (!image.valid(x, y)) return 0;
    const QRgb seed = image.pixel(x, y);
    const QRgb paint = fill.rgba();
    // Painted pixels must stop matching the seed, or the loop would not end.
    if (seed == paint) return 0;
    int painted = 0;
    std::vector<QPoint> stack{{x, y}};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        // A run can be pushed from several neighbours and be painted already.
        if (image.pixel(p) != seed) continue;
        int left = p.x(), right = p.x();
        while (left > 0 && image.pixel(left - 1, p.y()) == seed) --left;
        while (right + 1 < image.width() && image.pixel(right + 1, p.y()) == seed) ++right;
        for (int i = left; i <= right; ++i) image.setPixel(i, p.y(), paint);
        painted += right - left + 1;
        for (int row : {p.y() - 1, p.y() + 1}) {
            if (row < 0 || row >= image.height()) continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool match = image.pixel(i, row) == seed;
                // One start for each run is enough: matches at 0, 1 and 3 push 0 and 3.
                if (match && !inRun) stack.emplace_back(i, row);
                inRun = match;
            }
        }
    }
    return painted;
}

}  // namespace kiv
