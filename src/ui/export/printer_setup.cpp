/*
 * Runs the printer chooser and then refreshes the shared page data, with ErrorText carrying a
 * failure from the reading step to the caller.
 */
#include "ui/export/printer_setup.h"

#include "core/model_state.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr int MessageTop = 100;

}  // namespace

void ReadPrinterPageData(PrinterDevice& device) {
    const std::optional<PrinterDeviceValues> values = device.deviceValues();
    // Works on a copy, so a failure half-way leaves the shared data as they were.
    PrinterPageData page = printerPage();
    if (!values || !PageDataFromDevice(*values, page)) {
        model().ErrorText = CurrentText(PrinterSilentText);
        return;
    }
    page.PrinterName = device.name();
    printerPage() = page;
}

bool RunPrinterSetup(PrinterDevice& device, const PrinterChooser& choose) {
    if (!choose || !choose(device.printer())) return false;
    // An old error would otherwise pass for a failure of this reading.
    model().ErrorText.clear();
    ReadPrinterPageData(device);
    if (!model().ErrorText.empty()) {
        ShowMessageNear(model().ErrorText, 0, MessageTop);
        return false;
    }
    return true;
}

}  // namespace kiv
