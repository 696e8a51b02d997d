#pragma once
// The print window of the drawing: the printer and its paper, the drawing
// unit, the scale (fitted to the page or drawing : nature), the offset, the
// centimetre ruler, six captions and their font, the number of copies; the
// page previewed on a sheet beside them, and the print, one job per copy. It
// keeps its entries between uses.

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "export/print_preview.h"
#include "ui/export/page_painter.h"
#include "ui/export/printer_device.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace kiv {

class EntryLeaveChecks;
class PreviewPage;
class PreviewPaper;

class DrawingPrintWindow : public QDialog {
    Q_OBJECT
public:
    // The chooser is asked at every printer set-up; it must outlive the window.
    DrawingPrintWindow(QWidget* parent, PrinterDevice& device, const PrinterChooser& choose);

    // The window has been shown once with a printer set up.
    bool setUp() const { return setUp_; }
    // Every text, the printer's name and paper once a printer is shown.
    void applyLanguage(int32_t language);
    // The printer's name, paper and fonts from the page data.
    void showPrinter();
    // The page as the entries give it; nothing, with a message, when there is nothing to print.
    std::optional<PrintedPage> pageToPrint();
    // The page drawn on the sheet as the entries give it, without a message.
    void preview();
    void print();
    // The page the sheet shows, at its pixels; none while it is blank.
    const std::optional<PrintedPage>& shownPreview() const;

protected:
    void showEvent(QShowEvent* event) override;
    // A while after each painting the sheet is drawn again.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Enter ends the entry in an edit and presses no button, wherever the focus is.
    void keyPressEvent(QKeyEvent* event) override;
    // However the window ends, its messages go with it.
    void done(int result) override;

private:
    // Room for the sheet beside the controls.
    static constexpr int PreviewAreaWidth = 320, PreviewAreaHeight = 480;

    void build();
    void buildPreview();
    // The printer's name and paper in the language.
    void showPrinterTexts(int32_t language);
    void firstShow();
    void applyDrawingUnit();
    void setFitRatio();
    void fitToggled(bool on);
    void fitClicked(bool on);
    void scaleChosen(int index);
    void unitChanged();
    // An offset or scale edit, checked whenever it is left.
    struct CheckedEntry {
        QLineEdit* edit;
        int missingMessage, invalidMessage;
        bool scale;    // a scale part: above 0, and the list's choice goes
        float* value;  // what the entry gives once it reads
        int message(bool missing) const { return missing ? missingMessage : invalidMessage; }
    };
    std::array<CheckedEntry, 4> checkedEntries();
    // True when the entry reads; else its message.
    bool entryLeft(const CheckedEntry& entry);
    // The entries the page takes read; else the first that does not is named
    // and gets the keyboard.
    bool entriesStand();
    // The page takes the scale and offset as the edits show them, however they were left.
    void takeShownEntries();
    // The page as the entries give it, at the printer's pixels; nothing when
    // the drawing has no size to fit.
    std::optional<PrintedPage> currentPage();
    // The sheet in the free area beside the controls, the buttons above it.
    void layoutPreviewSheet();
    void placeButtons(const PixelRect& sheet);
    void captionChosen(int position);
    void runPrinterSetup();
    void showMessageBeside(int number);
    void showTextBeside(const std::string& text);
    std::string text(const char* control) const;
    std::string text(const char* control, int32_t language) const;

    PrinterDevice& device_;
    const PrinterChooser& choose_;
    bool setUp_ = false;
    float drawingPart_ = 1, naturePart_ = 1, fitRatio_ = 1;
    float offsetX_ = 0, offsetY_ = 0;

    QLabel* printerName_ = nullptr;
    QLabel* paperFormat_ = nullptr;
    QComboBox* unit_ = nullptr;
    QLineEdit* drawingEdit_ = nullptr;
    QLineEdit* natureEdit_ = nullptr;
    QCheckBox* fit_ = nullptr;
    QComboBox* scaleList_ = nullptr;
    QLabel* scaleListLabel_ = nullptr;
    QLineEdit* offsetXEdit_ = nullptr;
    QLineEdit* offsetYEdit_ = nullptr;
    QCheckBox* ruler_ = nullptr;
    QSpinBox* captionChoice_ = nullptr;
    std::array<QLabel*, CaptionCount> captionNames_{};
    std::array<QLineEdit*, CaptionCount> captionEdits_{};
    QComboBox* fonts_ = nullptr;
    QSpinBox* copies_ = nullptr;
    QLabel* copiesLabel_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    EntryLeaveChecks* leaveChecks_ = nullptr;
    std::optional<PreviewSheet> sheet_;
    PreviewPaper* paper_ = nullptr;
    PreviewPage* page_ = nullptr;
    QLabel* previewLabel_ = nullptr;
    QTimer* previewTimer_ = nullptr;
};

}  // namespace kiv
