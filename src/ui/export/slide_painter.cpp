/*
 * Reads a slide file into the shared model and paints it on an image in layers: black guide
 * outlines, flood fills, the outlines again in the background colour, then the visible and hidden
 * lines. The order matters, because each fill spreads until it meets the black of the first layer.
 * The drawing routines take colour, line width and shading from global state, which is set before
 * each layer.
 */
#include "ui/export/slide_painter.h"

#include <QPainter>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "display/shade_raster.h"
#include "display/shading.h"
#include "display/slide_files.h"
#include "export/slide_fill_colour.h"
#include "ui/display/scene_painter.h"

namespace kiv {

namespace {

constexpr int32_t SlideReadError = 200;
constexpr int32_t FillRowReadError = 202;
constexpr int32_t Black = 0;

// The pens of the user's drawing come back after the slide.
class KeptPens {
public:
    // The values are put back when the object goes out of scope, on an early return too.
    KeptPens() : drawingColour_(prefs().DrawingColour), shading_(regenerate().ShadingRequested) {}
    ~KeptPens() {
        prefs().DrawingColour = drawingColour_;
        regenerate().ShadingRequested = shading_;
    }
    KeptPens(const KeptPens&) = delete;
    KeptPens& operator=(const KeptPens&) = delete;

private:
    int32_t drawingColour_;
    uint8_t shading_;
};

// The outlines of the faced lines, one pixel wide and in one exact colour, so
// that a fill stops at them.
void DrawOutlines(QImage& image, int32_t colour, int32_t lineWidth) {
    Preferences& p = prefs();
    const int32_t slideWidth = p.CurrentLineWidth;
    p.DrawingColour = colour;
    p.CurrentLineWidth = lineWidth;
    regenerate().ShadingRequested = 1;
    QPainter painter(&image);
    DrawDisplayListOnCanvas(painter, image.width(), image.height());
    // The width goes back at once, because the second outline pass and the final lines need the
    // slide's own width.
    p.CurrentLineWidth = slideWidth;
}

ShadeRaster RasterOf(QImage& image) {
    ShadeRaster raster;
    raster.pixels = reinterpret_cast<uint32_t*>(image.bits());
    raster.width = image.width();
    raster.height = image.height();
    // The stride counts pixels, not bytes: a row of 400 bytes is 100 pixels.
    raster.stride = static_cast<int32_t>(image.bytesPerLine() / 4);
    return raster;
}

void FillRows(QImage& image, int32_t paletteMode) {
    ShadeRaster raster = RasterOf(image);
    SlideColourTable table = prefs().ColourValues;
    const ModelState& m = model();
    for (const FillPoint* row : Walk(m.FillPointsHead, m.FillPointsTail)) {
        const int32_t colour = SlideFillColour(row->faceColour, row->shadeLevel, paletteMode, table);
        // The fill point is given in world coordinates and has to be mapped to a pixel first.
        FillToBorder(raster, WorldToDeviceX(row->x), WorldToDeviceY(row->y), RasterColour(Black),
                     RasterColour(colour));
    }
}

void DrawLines(QImage& image) {
    regenerate().ShadingRequested = 0;
    prefs().DrawingColour = Black;
    QPainter painter(&image);
    DrawDisplayList32(painter, image.width(), image.height());
    DrawHiddenLines32(painter, image.width(), image.height());
}

}  // namespace

int32_t DrawSlideFile(const std::string& fileName, QImage& image) {
    int32_t paletteMode = 0;
    ReadSlideFile(fileName, paletteMode);
    ModelState& m = model();
    // Nothing has been painted yet, so the image stays untouched; fill points already read are
    // dropped.
    if (m.ErrorCode == SlideReadError || !m.DisplayListHead || image.isNull()) {
        ClearFillPoints();
        return m.ErrorCode;
    }
    // The raster treats each pixel as one 32-bit word, so other formats are converted first.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
    const KeptPens kept;
    DrawOutlines(image, Black, 1);
    FillRows(image, paletteMode);
    ClearFillPoints();  // a slide's fills are drawn once, never kept
    // Tested only after filling, so that the rows read before the bad one still appear.
    if (m.ErrorCode == FillRowReadError) return m.ErrorCode;
    // Paints over the black guides before the lines proper are drawn.
    DrawOutlines(image, prefs().BackgroundColour, prefs().CurrentLineWidth);
    DrawLines(image);
    return m.ErrorCode;
}

}  // namespace kiv
