#pragma once
// The page data of the current printer that printing works with: the sheet,
// the printable area and its offsets, the resolution, the paper format and
// orientation and the printer's name, computed from the device's values.

#include <cstdint>
#include <string>

#include "core/status_texts.h"
#include "core/vectors.h"

namespace kiv {

struct PrinterPageData {
    int32_t PaperWidth = 0, PaperHeight = 0;          // mm, the physical sheet
    int32_t PrintAreaWidth = 0, PrintAreaHeight = 0;  // mm, the printable area
    int32_t PrintOffsetX = 0, PrintOffsetY = 0;       // mm from the sheet's top-left corner
    Extended PrinterPixelsPerMmX = 0, PrinterPixelsPerMmY = 0;
    std::string PrinterName;
    std::string PaperFormat = "A4";
    bool Landscape = false;
    bool Read = false;  // set by the first successful read
};

PrinterPageData& printerPage();
void InitialisePrinterPage();

// What the device reports: dots per inch, sheet and offsets in device
// pixels, the printable area in whole millimetres.
struct PrinterDeviceValues {
    int32_t logPixelsX = 0, logPixelsY = 0;
    int32_t physicalWidth = 0, physicalHeight = 0;
    int32_t horzSize = 0, vertSize = 0;
    int32_t physicalOffsetX = 0, physicalOffsetY = 0;
};

inline constexpr TextPair PrinterSilentText = {"Error:\nThe installed printer does not answer.",
                                               "Fehler: Der Treiber des installierten\n Druckers gibt keine Auskünfte."};
inline constexpr TextPair UprightText = {"upright format", "Hochformat"};
inline constexpr TextPair OblongText = {"oblong format", "Querformat"};

// Fills page from the device's values; false, page unchanged, when a
// resolution or a size is not positive.
bool PageDataFromDevice(const PrinterDeviceValues& device, PrinterPageData& page);
// The A format of the deciding side; previous for a side above 840 mm.
std::string PaperFormatOf(int32_t widthMm, int32_t heightMm, const std::string& previous);
// The format and the orientation in the language (0 English, 1 German), e.g. "A4  Hochformat".
std::string PaperFormatLine(const PrinterPageData& page, int32_t language);

}  // namespace kiv
