#pragma once
// The drawing's pixels as the shading sees them: 32-bit rows (0xAARRGGBB) that
// the window owns, and the fill that paints a face's region up to its border.

#include <cstdint>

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

// Paints the four-connected region of the seed up to pixels of the border
// colour; pixels of the fill colour end it too. Four-connected because the
// borders are one-pixel lines that join diagonally. Returns the pixels painted.
int64_t FillToBorder(ShadeRaster& raster, int32_t x, int32_t y, uint32_t border, uint32_t fill);

}  // namespace kiv
