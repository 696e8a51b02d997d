#pragma once
// The printer set-up: the user chooses and sets up the printer, then the page
// data that printing needs are read from it.

#include "ui/export/printer_device.h"

namespace kiv {

// Reads the page data of the device into printerPage(); on a failure puts the
// driver's failure text into ErrorText and keeps the old data.
void ReadPrinterPageData(PrinterDevice& device);
// False when the user cancelled, or when the page data could not be read
// (the failure text is then shown).
bool RunPrinterSetup(PrinterDevice& device, const PrinterChooser& choose);

}  // namespace kiv
