/*
 * Builds the modal window for printing text lines, returns the user's choice of font and height,
 * and prints the lines with it. The printer fields stay empty until showPrinter fills them, which
 * a successful set-up from the window's own button also does. Paper and scale are not part of the
 * choice: they are taken from the shared printerPage() when printing starts.
 */
#include "ui/export/protocol_print_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/number_format.h"
#include "core/preferences.h"
#include "export/printer_page.h"
#include "i18n/print_dialog_texts.h"
#include "platform/message_window.h"
#include "ui/dialogs/window_text.h"
#include "ui/export/print_jobs.h"
#include "ui/export/printer_setup.h"

namespace kiv {

namespace {

constexpr int MinimumHeight = 20, MaximumHeight = 200, DefaultHeight = 35;
constexpr int MessageTop = 100;

QString Text(const char* control, int32_t language) {
    return QString::fromStdString(PrintDialogText(ProtocolPrintWindowName, control, language));
}

// The object name is more than a label: applyLanguage finds the controls by it and uses the same
// name as the key of their text.
template <class Widget> Widget* Named(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

}  // namespace

ProtocolPrintWindow::ProtocolPrintWindow(QWidget* parent, PrinterDevice& device, const PrinterChooser& choose)
    : QDialog(parent), device_(device), choose_(choose) {
    setObjectName(QString::fromUtf8(ProtocolPrintWindowName.data(), ProtocolPrintWindowName.size()));
    setModal(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named<QLabel>(this, "Label1"), 0, 0);
    grid->addWidget(printerName_ = Named<QLabel>(this, "DRname"), 0, 1, 1, 3);
    auto* fontLabel = Named<QLabel>(this, "Label2");
    grid->addWidget(fontLabel, 1, 0);
    grid->addWidget(fonts_ = Named<QComboBox>(this, "DRfonts"), 1, 1, 1, 3);
    auto* heightLabel = Named<QLabel>(this, "Label3");
    grid->addWidget(heightLabel, 2, 0);
    grid->addWidget(heightText_ = Named<QLabel>(this, "DRhoehe"), 2, 1);
    grid->addWidget(height_ = Named<QSpinBox>(this, "UD"), 2, 2);
    fontLabel->setBuddy(fonts_);  // their "&" marks the key of the control beside them
    heightLabel->setBuddy(height_);
    grid->addWidget(Named<QLabel>(this, "Label5"), 2, 3);
    grid->addWidget(Named<QLabel>(this, "Label4"), 3, 0);
    grid->addWidget(paperFormat_ = Named<QLabel>(this, "DRformat"), 3, 1, 1, 3);
    auto* setup = Named<QPushButton>(this, "Button1");
    auto* print = Named<QPushButton>(this, "Button2");
    auto* cancel = Named<QPushButton>(this, "Button3");
    print->setDefault(true);
    grid->addWidget(setup, 4, 0);
    grid->addWidget(print, 4, 2);
    grid->addWidget(cancel, 4, 3);
    MarkWithoutOwnText(*printerName_);
    MarkWithoutOwnText(*paperFormat_);
    height_->setRange(MinimumHeight, MaximumHeight);
    height_->setValue(DefaultHeight);
    // Set by hand because the spin box got its value before the connection below exists.
    heightText_->setText(QString::number(DefaultHeight));
    connect(height_, &QSpinBox::valueChanged, this, [this](int value) { heightText_->setText(QString::number(value)); });
    connect(setup, &QPushButton::clicked, this, [this] {
        // After a cancelled or failed set-up the window goes on showing the former printer and
        // fonts.
        if (RunPrinterSetup(device_, choose_)) showPrinter();
    });
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    applyLanguage(prefs().CurrentLanguage);
}

// Asks the shared page data and not this window, so a set-up run elsewhere counts as well.
bool ProtocolPrintWindow::setUp() const { return printerPage().Read; }

void ProtocolPrintWindow::applyLanguage(int32_t language) {
    setWindowTitle(Text(ProtocolPrintWindowName.data(), language));
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        if (auto* label = findChild<QLabel*>(name)) label->setText(Text(name, language));
    for (const char* name : {"Button1", "Button2", "Button3"})
        if (auto* button = findChild<QPushButton*>(name)) button->setText(Text(name, language));
    // An empty paper line means that no printer has been shown yet. The constructor's own call
    // therefore leaves the printer fields blank.
    if (!paperFormat_->text().isEmpty()) showPrinterTexts(language);
}

void ProtocolPrintWindow::showPrinterTexts(int32_t language) {
    printerName_->setText(QString::fromStdString(ShownPrinterName(device_, language)));
    paperFormat_->setText(QString::fromStdString(PaperFormatLine(printerPage(), language)));
}

// Refills the font list but keeps the user's selection where the list still has it. The first time
// nothing is selected, and the preferred font is looked for instead.
void ProtocolPrintWindow::showPrinter() {
    showPrinterTexts(prefs().CurrentLanguage);
    // Must be read before clear(), which empties the current text.
    const QString chosen = fonts_->currentText();
    fonts_->clear();
    for (const std::string& font : PrinterFonts()) fonts_->addItem(QString::fromStdString(font));
    // findText gives -1 for a font that is not in the list. That leaves nothing selected, and
    // ask() then falls back to the preferred font.
    fonts_->setCurrentIndex(fonts_->findText(chosen.isEmpty() ? QString::fromStdString(prefs().UserFontName) : chosen));
}

std::optional<TextPrintChoice> ProtocolPrintWindow::ask() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    TextPrintChoice choice;
    choice.fontName = fonts_->currentIndex() >= 0 ? fonts_->currentText().toStdString() : prefs().UserFontName;
    int32_t height = DefaultHeight;
    // The label follows the spin box, so its text is the height in 0.1 mm: "35" means 3.5 mm. Text
    // that is no integer gives the default.
    choice.height = TryParseInteger(heightText_->text().toStdString(), height) ? height : DefaultHeight;
    return choice;
}

bool PrintTextLines(PrinterDevice& device, const std::vector<std::string>& lines, const TextPrintChoice& choice,
                    const QString& title) {
    const PrinterPageData& page = printerPage();
    // The values go in by position, in the order of TextPrint's fields: a field added or moved
    // there must be followed here.
    TextPrint text{lines, choice.fontName, choice.height, page.PrintAreaHeight, page.PrinterPixelsPerMmY};
    // The job starts only with a positive print height and scale, since the line places and the
    // font size are worked out from them. Unusable page data end in the same message as a failed
    // job.
    if (page.PrintAreaHeight > 0 && page.PrinterPixelsPerMmY > 0 && PrintTextJob(device.printer(), text, title))
        return true;
    ShowMessageNear(Text("PrinterError", prefs().CurrentLanguage).toStdString() + page.PrinterName, 0, MessageTop);
    return false;
}

}  // namespace kiv
