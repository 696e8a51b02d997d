/*
 * Converts what a printer device reports into millimetres and pixels per millimetre and names the
 * paper format. PageDataFromDevice fills a page record, taking the format from PaperFormatOf, and
 * PaperFormatLine makes the display text from it. One shared record lives behind printerPage().
 */
#include "export/printer_page.h"

#include <cmath>

namespace kiv {

namespace {

int32_t RoundedMm(int32_t pixels, float mmPerPixel) {
    return static_cast<int32_t>(std::lround(static_cast<double>(pixels) * mmPerPixel));
}

}  // namespace

PrinterPageData& printerPage() {
    static PrinterPageData page;
    return page;
}

// Resets the whole record, so the printer's name and the Read flag go too.
void InitialisePrinterPage() { printerPage() = PrinterPageData{}; }

bool PageDataFromDevice(const PrinterDeviceValues& d, PrinterPageData& page) {
    // Every check comes before the first write, which keeps page unchanged on failure. Offsets may
    // be 0.
    if (d.logPixelsX <= 0 || d.logPixelsY <= 0 || d.physicalWidth <= 0 || d.physicalHeight <= 0 || d.horzSize <= 0 ||
        d.vertSize <= 0 || d.physicalOffsetX < 0 || d.physicalOffsetY < 0)
        return false;
    // The factors in single precision, as the device's own conversion has them.
    const float mmPerPixelX = 25.4f / static_cast<float>(d.logPixelsX);
    const float mmPerPixelY = 25.4f / static_cast<float>(d.logPixelsY);
    // At 600 dots per inch, 4960 pixels are 209.97 mm and become 210.
    page.PaperWidth = RoundedMm(d.physicalWidth, mmPerPixelX);
    page.PaperHeight = RoundedMm(d.physicalHeight, mmPerPixelY);
    page.PrintAreaWidth = d.horzSize;
    page.PrintAreaHeight = d.vertSize;
    page.PrintOffsetX = RoundedMm(d.physicalOffsetX, mmPerPixelX);
    page.PrintOffsetY = RoundedMm(d.physicalOffsetY, mmPerPixelY);
    page.PrinterPixelsPerMmX = d.logPixelsX / 25.4L;
    page.PrinterPixelsPerMmY = d.logPixelsY / 25.4L;
    page.Landscape = page.PaperHeight < page.PaperWidth;
    // Needs the new width and height set above; the format held so far is the fallback for
    // oversized paper.
    page.PaperFormat = PaperFormatOf(page.PaperWidth, page.PaperHeight, page.PaperFormat);
    page.Read = true;
    return true;
}

std::string PaperFormatOf(int32_t widthMm, int32_t heightMm, const std::string& previous) {
    // The shorter side decides, so 210 x 297 and 297 x 210 are both A4, while a shorter side of
    // 216 already counts as A3.
    const int32_t m = heightMm < widthMm ? heightMm : widthMm;
    if (m < 150) return "A5";
    if (m <= 210) return "A4";
    if (m <= 297) return "A3";
    if (m <= 420) return "A2";
    if (m <= 594) return "A1";
    if (m <= 840) return "A0";
    return previous;
}

std::string PaperFormatLine(const PrinterPageData& page, int32_t language) {
    return page.PaperFormat + "  " + std::string((page.Landscape ? OblongText : UprightText)[language == 0 ? 0 : 1]);
}

}  // namespace kiv
