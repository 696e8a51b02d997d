#pragma once
// The drawing's pixels as the shading sees them: 32-bit rows (0xAARRGGBB) that
// the window owns, and the fill that paints a face's region up to its border.

#include <cstdint>
#include <functional>
#include <vector>

namespace kiv {

struct ShadeRaster {
    uint32_t* pixels = nullptr;
    int32_t width = 0, height = 0;
    int32_t stride = 0;  // pixels from one row to the next

    bool contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<int64_t>(y) * stride + x]; }
    uint32_t* row(int32_t y) const { return pixels + static_cast<int64_t>(y) * stride; }
};

// The raster pixel of a colour value (red in the low byte).
uint32_t RasterColour(int32_t rgb);

// Which pixels a fill may take besides the border rule; empty: every one.
using PixelFilter = std::function<bool(int32_t x, int32_t y)>;

// Paints the four-connected region of the seed up to pixels of the border
// colour; pixels of the fill colour end it too, and pixels the filter refuses.
// Four-connected because the borders are one-pixel lines that join
// diagonally. Returns the pixels painted.
int64_t FillToBorder(ShadeRaster& raster, int32_t x, int32_t y, uint32_t border, uint32_t fill,
                     const PixelFilter& allowed = {});

// Marks the same region in the mask (one byte per pixel, row by row, made to
// the raster's size) without painting it: a region taken by a face that is
// not filled, so that no later seed fills it with another face's colour.
int64_t ClaimRegion(const ShadeRaster& raster, int32_t x, int32_t y, uint32_t border, std::vector<uint8_t>& claimed,
                    const PixelFilter& allowed = {});
// True when the pixel lies in a claimed region.
bool Claimed(const ShadeRaster& raster, int32_t x, int32_t y, const std::vector<uint8_t>& claimed);

}  // namespace kiv
