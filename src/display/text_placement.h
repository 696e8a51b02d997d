#pragma once
// Where and how the text objects are written over the drawing: in the drawing
// area at the pixel of their anchor, or on a metafile at its metafile point;
// in the associated-view layouts once per view with the view's primes.
// Text objects are not part of the display list.

#include <cstdint>
#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct TextPlacement {
    std::string text;  // with the view's primes in a layout
    std::string fontName;
    int32_t size = 0;  // points in the drawing area; character height in 0.01 mm on a metafile
    int32_t colour = 0;
    bool bold = false, italic = false, underline = false;
    int32_t x = 0, y = 0;  // the text's top-left corner
};

// The size in points written in the drawing area: the text's size when zoomed
// in, else shrunk with the zoom.
int32_t TextPointSize(int32_t size, Extended zoomFactor);
// The character height on a metafile: points in hundredths of a millimetre.
int32_t MetafileTextHeight(int32_t size);

// Every visible text object, at pixels of the drawing area. None in a layout
// with the American arrangement; in a layout only the view-dependent texts.
// With hidden edges removed (HiddenLineMode 3) a text whose anchor is hidden
// is left out of that view. The view, the projection and ErrorCode are as
// they were afterwards.
std::vector<TextPlacement> TextObjectPlacements();
// The same at metafile points of scale k.
std::vector<TextPlacement> MetafileTextPlacements(float k);

// The texts of a printed page, sized in points, at the image points of their
// anchors: none in a layout of several views or with the American arrangement.
struct ImageTextPlacement {
    TextPlacement placement;
    Vector2 image;
};
std::vector<ImageTextPlacement> PrintedTextPlacements();

// A printer point of an image point: k >= 0 scales image units to printer
// pixels; k < 0 is a drawing scale in millimetres. baseY is the printer y of
// ImageMinY; printer y runs downwards.
struct PrinterResolution {
    Extended pixelsPerMmX = 0, pixelsPerMmY = 0;
};
void ImageToPrinterPoint(const Vector2& image, int32_t baseY, Vector2& printer, float offsetY, float offsetX, float k,
                         const PrinterResolution& resolution);

}  // namespace kiv
