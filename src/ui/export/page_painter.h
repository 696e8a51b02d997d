#pragma once
// Drawing one printed page of the drawing on a printer's painter, or on the
// print window's sheet: hidden lines dotted, visible lines in the printer's or
// the sheet's pen widths, the text objects, the centimetre ruler and the
// captions.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "export/print_layout.h"

class QPainter;

namespace kiv {

// What the sheet of the print window draws otherwise than a printer.
struct SheetScreen {
    int32_t pixelsPerInch = 96;  // of the drawing area, for the text objects
    int32_t paperHeight = 0;     // mm
};

struct PrintedPage {
    PageMapping mapping;
    std::optional<SheetScreen> sheet;  // none on a printer
    int32_t penFactor = 1;
    bool ruler = false;
    std::array<std::string, CaptionCount> captions;  // by page position
    std::string fontName;                            // of the ruler and the captions
};

void DrawPrintedPage(QPainter& painter, const PrintedPage& page);

}  // namespace kiv
