/*
 * Keeps one QPrinter and answers questions about it: its name, its output format and the
 * whole-number measures from which the page data are worked out. The format decides between two
 * kinds of name, a translated text for PDF output and the system's own name otherwise.
 */
#include "ui/export/printer_device.h"

#include <QFontDatabase>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "core/preferences.h"
#include "i18n/print_dialog_texts.h"

namespace kiv {

namespace {

// Rounds to the nearest whole number, so 199.6 mm becomes 200 and not 199.
int32_t Whole(qreal value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

bool ChoosePrinterInDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintersAvailable() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) return true;
    // With no system printer, a temporary one is switched to PDF and asked whether it took the
    // format.
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    return pdf.outputFormat() == QPrinter::PdfFormat;
}

PrinterDevice::PrinterDevice(QObject* parent)
    : QObject(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // Without a system printer the PDF output is the printer.
    if (printer_->printerName().isEmpty()) printer_->setOutputFormat(QPrinter::PdfFormat);
}

PrinterDevice::~PrinterDevice() = default;

bool PrinterDevice::printsPdf() const { return printer_->outputFormat() == QPrinter::PdfFormat; }

std::string PrinterDevice::name() const { return name(prefs().CurrentLanguage); }

std::string PrinterDevice::name(int32_t language) const {
    if (printsPdf()) return PrintDialogText(DrawingPrintWindowName, "PdfPrinter", language);
    return printer_->printerName().toStdString();
}

// A system printer's name comes from the shared page data, so it changes only when a set-up has
// read them, not as soon as another printer is chosen.
std::string ShownPrinterName(const PrinterDevice& device, int32_t language) {
    return device.printsPdf() ? device.name(language) : printerPage().PrinterName;
}

// Mixes two units: the sheet size and the offsets are pixels at the printer's resolution, horzSize
// and vertSize are millimetres of the printable area. Paper 210 mm wide with side margins of 5 mm
// gives a horzSize of 200, while physicalWidth covers the full sheet.
std::optional<PrinterDeviceValues> PrinterDevice::deviceValues() const {
    const int dpi = printer_->resolution();
    // Without a positive resolution no pixel measure can be worked out.
    if (dpi <= 0) return std::nullopt;
    const QPageLayout layout = printer_->pageLayout();
    const QRect sheet = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    const QRectF printableMm = layout.paintRect(QPageLayout::Millimeter);
    PrinterDeviceValues values;
    values.logPixelsX = values.logPixelsY = dpi;
    values.physicalWidth = sheet.width();
    values.physicalHeight = sheet.height();
    values.horzSize = Whole(printableMm.width());
    values.vertSize = Whole(printableMm.height());
    values.physicalOffsetX = printable.left();
    values.physicalOffsetY = printable.top();
    return values;
}

std::vector<std::string> PrinterFonts() {
    std::vector<std::string> fonts;
    for (const QString& family : QFontDatabase::families()) fonts.push_back(family.toStdString());
    return fonts;
}

}  // namespace kiv
