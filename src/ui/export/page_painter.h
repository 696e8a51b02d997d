#pragma once
// Drawing one printed page of the drawing on a printer's painter: hidden
// lines dotted, visible lines in the printer's pen widths, the text objects,
// the centimetre ruler and the captions.

#include <array>
#include <cstdint>
#include <string>

#include "export/print_layout.h"

class QPainter;

namespace kiv {

struct PrintedPage {
    PageMapping mapping;
    int32_t penFactor = 1;
    bool ruler = false;
    std::array<std::string, CaptionCount> captions;  // by page position
    std::string fontName;                            // of the ruler and the captions
};

void DrawPrintedPage(QPainter& painter, const PrintedPage& page);

}  // namespace kiv
