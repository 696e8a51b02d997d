#pragma once
// The printed page shown in the print window: the sheet with the paper's
// proportions in the free area beside the controls, its printable area, and
// the page drawn there by the print mapping at the sheet's scale.

#include <cstdint>
#include <optional>

#include "core/vectors.h"
#include "export/print_layout.h"
#include "export/printer_page.h"

namespace kiv {

struct PixelRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    int32_t right() const { return left + width; }
    int32_t bottom() const { return top + height; }
};

struct PreviewSheet {
    PixelRect sheet;      // the paper
    PixelRect printable;  // inside the sheet, at the printable area's offsets
    Extended pixelsPerMm = 0;
};

// The sheet as large as the free area holds it; nothing when the area's half
// width or half height is below 30 pixels or the paper's size is unknown.
std::optional<PreviewSheet> LayoutPreviewSheet(const PixelRect& free, const PrinterPageData& paper);

// The printed page at the sheet's pixels per millimetre, positions from the
// printable area's top-left corner.
PageMapping PreviewMapping(PageMapping printed, Extended pixelsPerMm);

// Pixels of a line width on the sheet: 1, 2 for 2 to 4, 3 for 5; another
// width keeps the one before.
int32_t PreviewPenWidth(int32_t lineWidth, int32_t previous);

// The character height in pixels of a text object of that size on a printable
// area so many pixels high.
int32_t PreviewTextHeight(int32_t size, int32_t pageHeight, int32_t screenPixelsPerInch, int32_t paperHeightMm);

}  // namespace kiv
