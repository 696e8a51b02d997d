#include "display/shade_raster.h"

#include <utility>
#include <vector>

namespace kiv {

uint32_t RasterColour(int32_t rgb) {
    const auto v = static_cast<uint32_t>(rgb);
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

int64_t FillToBorder(ShadeRaster& raster, int32_t x, int32_t y, uint32_t border, uint32_t fill) {
    if (!raster.contains(x, y)) return 0;
    const auto open = [&](uint32_t p) { return p != border && p != fill; };
    if (!open(raster.at(x, y))) return 0;
    int64_t painted = 0;
    std::vector<std::pair<int32_t, int32_t>> stack{{x, y}};
    while (!stack.empty()) {
        const auto [sx, sy] = stack.back();
        stack.pop_back();
        uint32_t* row = raster.row(sy);
        if (!open(row[sx])) continue;
        int32_t left = sx, right = sx;
        while (left > 0 && open(row[left - 1])) --left;
        while (right + 1 < raster.width && open(row[right + 1])) ++right;
        for (int32_t i = left; i <= right; ++i) row[i] = fill;
        painted += right - left + 1;
        for (const int32_t next : {sy - 1, sy + 1}) {
            if (next < 0 || next >= raster.height) continue;
            const uint32_t* other = raster.row(next);
            bool inRun = false;
            for (int32_t i = left; i <= right; ++i) {
                const bool o = open(other[i]);
                if (o && !inRun) stack.emplace_back(i, next);
                inRun = o;
            }
        }
    }
    return painted;
}

}  // namespace kiv
