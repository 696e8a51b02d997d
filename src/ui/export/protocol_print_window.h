#pragma once
// The small print window of text lines (the protocol): the printer and its
// paper, the font and its height in 0.1 mm, the printer set-up.

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/export/printer_device.h"

class QComboBox;
class QLabel;
class QSpinBox;

namespace kiv {

struct TextPrintChoice {
    std::string fontName;
    int32_t height = 35;  // 0.1 mm
};

class ProtocolPrintWindow : public QDialog {
    Q_OBJECT
public:
    // The chooser is asked at every printer set-up; it must outlive the window.
    ProtocolPrintWindow(QWidget* parent, PrinterDevice& device, const PrinterChooser& choose);

    // A printer set-up has read the page data.
    bool setUp() const;
    void showPrinter();
    // Every text, the printer's name and paper once a printer is shown.
    void applyLanguage(int32_t language);
    // Shown modally; nothing unless "Print" ended it.
    std::optional<TextPrintChoice> ask();

private:
    // The printer's name and paper in the language.
    void showPrinterTexts(int32_t language);

    PrinterDevice& device_;
    const PrinterChooser& choose_;
    QLabel* printerName_ = nullptr;
    QLabel* paperFormat_ = nullptr;
    QComboBox* fonts_ = nullptr;
    QLabel* heightText_ = nullptr;
    QSpinBox* height_ = nullptr;
};

// The text lines on the printer, each job titled; a failure is shown and false returned.
bool PrintTextLines(PrinterDevice& device, const std::vector<std::string>& lines, const TextPrintChoice& choice,
                    const QString& title);

}  // namespace kiv
