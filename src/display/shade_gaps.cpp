/*
 * Paints background pixels that border on something drawn and show a filled face at their middle,
 * then spreads from them through further background pixels. The colour is asked anew for each
 * pixel, so the growth may pass from one face to the next and ends where no filled face is seen.
 * tried_ keeps a pixel from being looked up twice, and colours_ keeps the fill colour once it is
 * found for a face.
 */
#include "display/shade_gaps.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/colour_text.h"
#include "core/preferences.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"
#include "display/shade_faces.h"
#include "display/shade_levels.h"

namespace kiv {

namespace {

// The default range is empty: maxX lies below minX, so holds() refuses every pixel and the loops
// of run() do nothing.
struct PixelRange {
    int32_t minX = 0, minY = 0, maxX = -1, maxY = -1;
    bool holds(int32_t x, int32_t y) const { return minX <= x && x <= maxX && minY <= y && y <= maxY; }
};

class GapFiller {
public:
    // faces_ is built from the model by its default constructor before the body runs, so its
    // Extent can be used there.
    GapFiller(ShadeRaster& raster, uint32_t background, const Vector2& shift)
        : raster_(raster), background_(background), shift_(shift), border_(prefs().DrawingColour),
          tried_(static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height), 0) {
        range_ = PixelsOf(faces_.Extent());
    }

    int64_t run() {
        std::vector<std::pair<int32_t, int32_t>> stack;
        for (int32_t y = range_.minY; y <= range_.maxY; ++y)
            for (int32_t x = range_.minX; x <= range_.maxX; ++x)
                if (open(x, y) && besideFill(x, y)) stack.emplace_back(x, y);
        int64_t painted = 0;
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            // Several neighbours may push the same pixel; the first visit settles it.
            if (!open(x, y)) continue;
            // Marked before the lookup, so a pixel without a filled face is not tried again from
            // another side. It also ends the growth when a fill colour equals the background.
            tried_[index(x, y)] = 1;
            const uint32_t colour = colourAt(x, y);
            if (colour == 0) continue;
            raster_.row(y)[x] = colour;
            ++painted;
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
                if (open(nx, ny)) stack.emplace_back(nx, ny);
        }
        return painted;
    }

private:
    size_t index(int32_t x, int32_t y) const {
        // The mask is packed by width, while the raster's own rows are stride pixels apart.
        return static_cast<size_t>(y) * static_cast<size_t>(raster_.width) + static_cast<size_t>(x);
    }

    // A background pixel of this view not looked at yet.
    bool open(int32_t x, int32_t y) const {
        // The range test must stay first: range_ is clipped to the raster, which keeps both array
        // reads in bounds.
        return range_.holds(x, y) && raster_.at(x, y) == background_ && !tried_[index(x, y)];
    }

    bool besideFill(int32_t x, int32_t y) const {
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
            if (raster_.contains(nx, ny) && raster_.at(nx, ny) != background_) return true;
        return false;
    }

    // The fill colour of the face seen at the pixel's middle; 0 when none is
    // filled there.
    uint32_t colourAt(int32_t x, int32_t y) {
        Vector2 image;
        PageToImagePoint({DeviceToWorldX(x + 0.5L), DeviceToWorldY(y + 0.5L)}, image);
        Vector3 towardsViewer;
        // The faces know their unshifted image, so the shift that PixelsOf adds is taken off here.
        FaceNode* face = faces_.FaceUnderSeed({image.x - shift_.x, image.y - shift_.y}, towardsViewer);
        if (!face) return 0;
        // One colour per face is enough: a central projection averages over the face's vertices,
        // and a parallel one has the same ray at every pixel.
        const auto known = colours_.find(face);
        if (known != colours_.end()) return known->second;
        int32_t red = 0, green = 0, blue = 0;
        const int32_t colour = ShadeOfFace(face, towardsViewer).colour;
        // 0 can stand for "not filled" because RasterColour always sets the top byte. A fill in
        // the line colour counts as not filled.
        const uint32_t pixel = !SplitRgb(face->colour, red, green, blue) || colour == border_ ? 0 : RasterColour(colour);
        colours_.emplace(face, pixel);
        return pixel;
    }

    // The pixels of the image box, a pixel wider all round, inside the raster.
    PixelRange PixelsOf(const ImageBox& box) const {
        if (box.minX > box.maxX || box.minY > box.maxY) return {};
        Vector2 low, high;
        ImageToPagePoint({box.minX + shift_.x, box.minY + shift_.y}, low);
        ImageToPagePoint({box.maxX + shift_.x, box.maxY + shift_.y}, high);
        const int32_t x0 = WorldToDeviceX(low.x), x1 = WorldToDeviceX(high.x);
        const int32_t y0 = WorldToDeviceY(low.y), y1 = WorldToDeviceY(high.y);
        // The corners are sorted again, as an axis may change direction on the way to device
        // pixels. With width 800, device columns 0 and 799 stay 0 and 799 after widening and
        // clipping.
        return {std::max(std::min(x0, x1) - 1, 0), std::max(std::min(y0, y1) - 1, 0),
                std::min(std::max(x0, x1) + 1, raster_.width - 1), std::min(std::max(y0, y1) + 1, raster_.height - 1)};
    }

    ShadeRaster& raster_;
    uint32_t background_;
    Vector2 shift_;
    int32_t border_;
    const ShadeFaces faces_;
    PixelRange range_;
    std::vector<uint8_t> tried_;
    std::unordered_map<const FaceNode*, uint32_t> colours_;
};

}  // namespace

int64_t FillShadingGaps(ShadeRaster& raster, uint32_t background, const Vector2& shift) {
    if (raster.width <= 0 || raster.height <= 0) return 0;
    return GapFiller(raster, background, shift).run();
}

}  // namespace kiv
