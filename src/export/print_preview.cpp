/*
 * Fits a sheet of paper into the free part of a window and scales the printed page to it.
 * LayoutPreviewSheet finds the sheet and its pixels per millimetre; PreviewMapping puts that
 * figure in place of the printer's resolution, so the print layout code can serve the screen too.
 * Pen widths and text heights have rules of their own.
 */
#include "export/print_preview.h"

namespace kiv {

namespace {

constexpr int32_t FreeAreaLeast = 30;  // half width and half height in pixels
constexpr Extended MmPerInch = 25.4L;
constexpr Extended PreviewTextFactor = 1.5L;

int32_t Rounded(Extended value) { return static_cast<int32_t>(RoundHalfEven(value)); }

}  // namespace

std::optional<PreviewSheet> LayoutPreviewSheet(const PixelRect& free, const PrinterPageData& paper) {
    // Integer halves: 60 pixels pass, 59 give 29 and are refused. This also keeps the divisions by
    // free.height from meeting zero.
    if (free.width / 2 < FreeAreaLeast || free.height / 2 < FreeAreaLeast) return std::nullopt;
    if (paper.PaperWidth <= 0 || paper.PaperHeight <= 0) return std::nullopt;
    const Extended centreX = RoundHalfEven(free.left + free.width / 2.0L);
    const Extended centreY = RoundHalfEven(free.top + free.height / 2.0L);
    const Extended paperRatio = static_cast<Extended>(paper.PaperWidth) / paper.PaperHeight;
    PreviewSheet s;
    // A free area wider in proportion than the paper is filled in height, otherwise in width. With
    // 800 x 600 pixels at left 0 and paper of 210 x 297 mm, the sheet is 600 high, 424 wide and
    // starts at 400 - 212 = 188.
    if (static_cast<Extended>(free.width) / free.height >= paperRatio) {
        s.pixelsPerMm = static_cast<Extended>(free.height) / paper.PaperHeight;
        s.sheet.height = free.height;
        s.sheet.width = Rounded(free.height * paperRatio);
        s.sheet.top = free.top;
        s.sheet.left = Rounded(centreX - s.sheet.width / 2.0L);
    } else {
        s.pixelsPerMm = static_cast<Extended>(free.width) / paper.PaperWidth;
        s.sheet.width = free.width;
        s.sheet.height = Rounded(free.width / paperRatio);
        s.sheet.left = free.left;
        s.sheet.top = Rounded(centreY - s.sheet.height / 2.0L);
    }
    s.printable = {s.sheet.left + Rounded(paper.PrintOffsetX * s.pixelsPerMm),
                   s.sheet.top + Rounded(paper.PrintOffsetY * s.pixelsPerMm),
                   Rounded(paper.PrintAreaWidth * s.pixelsPerMm), Rounded(paper.PrintAreaHeight * s.pixelsPerMm)};
    return s;
}

PageMapping PreviewMapping(PageMapping printed, Extended pixelsPerMm) {
    printed.resolution = {pixelsPerMm, pixelsPerMm};
    return printed;
}

int32_t PreviewPenWidth(int32_t lineWidth, int32_t previous) {
    if (lineWidth == 1) return 1;
    if (lineWidth >= 2 && lineWidth <= 4) return 2;
    if (lineWidth == 5) return 3;
    return previous;
}

int32_t PreviewTextHeight(int32_t size, int32_t pageHeight, int32_t screenPixelsPerInch, int32_t paperHeightMm) {
    if (screenPixelsPerInch <= 0 || paperHeightMm <= 0) return 0;
    // Size 12 on 594 pixels, 96 per inch and 297 mm: 12 * 1.5 * 594 / 96 * 25.4 / 297 = 9.525,
    // rounded to 10.
    return Rounded(size * PreviewTextFactor * pageHeight / screenPixelsPerInch * MmPerInch / paperHeightMm);
}

}  // namespace kiv
