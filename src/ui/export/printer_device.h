#pragma once
// The one printer object that printing works with: the current printer
// (a system printer, or PDF output, which is there even when the system has
// no printer), its set-up dialog, its device values, fonts and names.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/printer_page.h"

class QPrinter;
class QWidget;

namespace kiv {

// Lets the user choose and set up the printer; true when confirmed.
using PrinterChooser = std::function<bool(QPrinter& printer)>;
// The system's print dialog for the printer.
bool ChoosePrinterInDialog(QWidget* parent, QPrinter& printer);

// Some printer can print: a system printer or PDF output.
bool PrintersAvailable();

class PrinterDevice : public QObject {
    Q_OBJECT
public:
    explicit PrinterDevice(QObject* parent);
    ~PrinterDevice() override;

    QPrinter& printer() { return *printer_; }
    // The system printer's name, or the PDF printer's in the current language.
    std::string name() const;
    // The same in the language (0 English, 1 German).
    std::string name(int32_t language) const;
    bool printsPdf() const;
    // The device's values; nothing when it does not answer.
    std::optional<PrinterDeviceValues> deviceValues() const;

private:
    std::unique_ptr<QPrinter> printer_;
};

// The name the print windows show in the language: the PDF printer's in it,
// a system printer's as the last set-up read it.
std::string ShownPrinterName(const PrinterDevice& device, int32_t language);

// The fonts the printer can print with.
std::vector<std::string> PrinterFonts();

}  // namespace kiv
