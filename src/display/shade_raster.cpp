/*
 * Floods a region of the drawing's pixels, either painting it or noting it in a mask. FloodRegion
 * does the walking, and its two callers supply the test for an open pixel and the action that
 * marks it. Marking must make the test fail for that pixel, or the flood would not end.
 */
#include "display/shade_raster.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace kiv {

namespace {

// The scan-line flood of the four-connected region of open pixels around the
// seed; each pixel reached is marked, which closes it.
template <typename Open, typename Mark>
int64_t FloodRegion(const ShadeRaster& raster, int32_t x, int32_t y, Open open, Mark mark) {
    if (!raster.contains(x, y) || !open(x, y)) return 0;
    int64_t painted = 0;
    // A stack of its own instead of recursion, so a large region cannot exhaust the call stack.
    std::vector<std::pair<int32_t, int32_t>> stack{{x, y}};
    while (!stack.empty()) {
        const auto [sx, sy] = stack.back();
        stack.pop_back();
        // Another run may have covered this seed since it was pushed.
        if (!open(sx, sy)) continue;
        int32_t left = sx, right = sx;
        while (left > 0 && open(left - 1, sy)) --left;
        while (right + 1 < raster.width && open(right + 1, sy)) ++right;
        for (int32_t i = left; i <= right; ++i) mark(i, sy);
        painted += right - left + 1;
        for (const int32_t next : {sy - 1, sy + 1}) {
            if (next < 0 || next >= raster.height) continue;
            bool inRun = false;
            for (int32_t i = left; i <= right; ++i) {
                const bool o = open(i, next);
                // One seed per run of open pixels: open, open, closed, open pushes the first and
                // the fourth. Parts of a run beyond left or right are found when its seed is
                // widened.
                if (o && !inRun) stack.emplace_back(i, next);
                inRun = o;
            }
        }
    }
    return painted;
}

}  // namespace

uint32_t RasterColour(int32_t rgb) {
    const auto v = static_cast<uint32_t>(rgb);
    // Swaps red and blue and sets the top byte: 0x0000FF becomes 0xFFFF0000.
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

int64_t FillToBorder(ShadeRaster& raster, int32_t x, int32_t y, uint32_t border, uint32_t fill,
                     const PixelFilter& allowed) {
    const auto open = [&](int32_t px, int32_t py) {
        const uint32_t p = raster.at(px, py);
        // Refusing the fill colour is what closes painted pixels; a seed already in that colour
        // paints nothing.
        return p != border && p != fill && (!allowed || allowed(px, py));
    };
    return FloodRegion(raster, x, y, open, [&](int32_t px, int32_t py) { raster.row(py)[px] = fill; });
}

int64_t ClaimRegion(const ShadeRaster& raster, int32_t x, int32_t y, uint32_t border, std::vector<uint8_t>& claimed,
                    const PixelFilter& allowed) {
    // Marks from earlier calls survive while the size stays the same, so claims add up; added
    // bytes start at 0. For a raster of another width the mask must be emptied first, as its rows
    // are packed by width.
    claimed.resize(static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height));
    const auto at = [&](int32_t px, int32_t py) {
        return static_cast<size_t>(py) * static_cast<size_t>(raster.width) + static_cast<size_t>(px);
    };
    const auto open = [&](int32_t px, int32_t py) {
        return raster.at(px, py) != border && !claimed[at(px, py)] && (!allowed || allowed(px, py));
    };
    return FloodRegion(raster, x, y, open, [&](int32_t px, int32_t py) { claimed[at(px, py)] = 1; });
}

bool Claimed(const ShadeRaster& raster, int32_t x, int32_t y, const std::vector<uint8_t>& claimed) {
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(raster.width) + static_cast<size_t>(x);
    // For a pixel outside the raster the index is meaningless, so contains() has to be asked
    // before the mask is read. An empty mask means that nothing is claimed.
    return raster.contains(x, y) && at < claimed.size() && claimed[at] != 0;
}

}  // namespace kiv
