#pragma once
// The printed page of a drawing without a device: the drawing unit, the fit
// ratio and the page scale, the display list and the text objects mapped to
// printer pixels, the centimetre ruler and the six captions. Page positions
// are printer pixels from the printable area's top-left corner, y downwards.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/vectors.h"
#include "display/text_placement.h"

namespace kiv {

inline constexpr int32_t CaptionCount = 6;
inline constexpr std::array<int32_t, 11> ScaleListValues = {1, 2, 5, 10, 25, 50, 100, 200, 500, 750, 1000};

// Device pixels of a line width 1 to 5 (any other counts as 1), times factor.
int32_t PrinterPenWidth(int32_t lineWidth, int32_t factor);
// Lines of PDF printers are twice as wide.
int32_t PenWidthFactor(const std::string& printerName, bool pdfOutput);

// Millimetres per drawing unit of "mm", "cm", "dm" or "m"; nothing for any other text.
std::optional<Extended> DrawingUnitOfText(const std::string& unit);
// "1 : n".
std::string ScaleListItem(int32_t n);

// The n of 1 : n at which a drawing of width x height drawing units fills the
// printable area; nothing when a size is not positive or not finite.
std::optional<float> FitRatio(Extended width, Extended height, int32_t printWidth, int32_t printHeight,
                              Extended unitMm);
// Negative, as the mapping wants it for a printer: -1 / fit ratio when fitting, else -drawing : nature.
float PrintPageScale(bool fit, float fitRatio, float ratio);

struct PageMapping {
    int32_t printWidth = 0, printHeight = 0;  // mm
    float offsetX = 0, offsetY = 0;           // mm; x moves the drawing right, y up
    float scale = -1;                         // as PrintPageScale gives it
    PrinterResolution resolution;
};

struct PageSegment {
    Vector2 from, to;
    int32_t colour = 0;
    int32_t lineWidth = 1;
    bool hidden = false;
};
// The lines of the display list, the hidden ones (every style but visible) first.
std::vector<PageSegment> PageSegments(const PageMapping& mapping);
// The text objects with their top-left corners at printer pixels, sized in points.
std::vector<TextPlacement> PageTexts(const PageMapping& mapping);

enum class TextAlign { Left, Centre, Right };
struct PageText {
    std::string text;
    Vector2 anchor;
    Extended height = 0;       // character height in pixels
    TextAlign align = TextAlign::Left;
    bool topAnchored = true;   // else the bottom of the character cell sits on the anchor
};
struct PageLine {
    Vector2 from, to;
};
struct Ruler {
    std::vector<PageLine> ticks;
    std::vector<PageText> numbers;
};
// Ticks every 5 mm along the bottom and left edges of the printable area,
// longer at every centimetre, numbered from 1 cm on in figures of the height.
inline constexpr Extended PrinterRulerNumberMm = 3, PreviewRulerNumberMm = 5;
Ruler CentimetreRuler(int32_t printWidth, int32_t printHeight, Extended pixelsPerMm,
                      Extended numberMm = PrinterRulerNumberMm);
// Position 0 to 5: top left, top centre, top right, bottom left, bottom centre,
// bottom right. Nothing for an empty text or another position.
std::optional<PageText> PageCaption(const std::string& text, int32_t position, int32_t printWidth,
                                    int32_t printHeight, Extended pixelsPerMm);

}  // namespace kiv
