/*
 * Collects scale, offsets, captions, font and ruler from the controls and turns them into a
 * PrintedPage, which the preview and the print job share. The scale has two sources: while fit_ is
 * checked it is the ratio computed from drawing and print area, otherwise the two parts typed or
 * chosen from the list. Most handlers bring the controls and members in line first and call
 * preview last. Printing goes through pageToPrint, which checks and reports before currentPage
 * builds the page. The printer's data are shown from the first showing on, not from the
 * constructor.
 */
#include "ui/export/drawing_print_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "display/view_state.h"
#include "export/printer_page.h"
#include "i18n/print_dialog_texts.h"
#include "platform/message_window.h"
#include "ui/dialogs/entry_leave_checks.h"
#include "ui/dialogs/window_text.h"
#include "ui/export/print_jobs.h"
#include "ui/export/printer_setup.h"

namespace kiv {

namespace {

// Numbers of the messages for showMessageBeside. Each offset has its own pair, while the two scale
// edits share one.
constexpr int OffsetXInvalid = 143, OffsetXMissing = 144, OffsetYInvalid = 145, OffsetYMissing = 146;
constexpr int NumberInvalid = 147, NumberMissing = 148;
// A position of the spin box, not an index of a caption; captionChosen converts it.
constexpr int FirstCaptionShown = 5;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* NamedLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

template <class Widget> Widget* Named(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

QPushButton* NamedButton(QWidget* parent, const char* name) { return Named<QPushButton>(parent, name); }

enum class EntryRead { Taken, Missing, Invalid };

// The number in the edit goes to value only when it reads; a scale part must be above 0.
EntryRead ReadEntry(const QLineEdit& edit, bool positive, float& value) {
    const std::string entry = edit.text().toStdString();
    // An empty text or one of blanks only is Missing, which has another message than a text that
    // is no number.
    if (entry.find_first_not_of(' ') == std::string::npos) return EntryRead::Missing;
    Extended number = 0;
    // Written as !(number > 0) so that a NaN fails too. The last test catches numbers that read
    // well but exceed a float, such as 1e39, which becomes infinite in the cast.
    if (!TryParseNumber(entry, number) || (positive && !(number > 0)) || !std::isfinite(static_cast<float>(number)))
        return EntryRead::Invalid;
    value = static_cast<float>(number);
    return EntryRead::Taken;
}

}  // namespace

DrawingPrintWindow::DrawingPrintWindow(QWidget* parent, PrinterDevice& device, const PrinterChooser& choose)
    : QDialog(parent), device_(device), choose_(choose) {
    setObjectName(QString::fromUtf8(DrawingPrintWindowName.data(), DrawingPrintWindowName.size()));
    setModal(true);
    // The controls must exist before applyLanguage, which uses ruler_, fit_ and the caption labels
    // without asking whether they are there.
    build();
    applyLanguage(prefs().CurrentLanguage);
}

std::string DrawingPrintWindow::text(const char* control) const { return text(control, prefs().CurrentLanguage); }

std::string DrawingPrintWindow::text(const char* control, int32_t language) const {
    return PrintDialogText(DrawingPrintWindowName, control, language);
}

// The object names are more than labels for debugging: applyLanguage finds labels, buttons and
// boxes by them and fetches the text under the same key. A control renamed only here would stay
// without its text. Within the grid, row++ stands with the last widget of a row.
void DrawingPrintWindow::build() {
    auto* outer = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // The free area of the preview sheet.
    outer->addSpacerItem(new QSpacerItem(PreviewAreaWidth, PreviewAreaHeight, QSizePolicy::MinimumExpanding,
                                         QSizePolicy::MinimumExpanding));
    int row = 0;
    grid->addWidget(NamedLabel(this, "Label1"), row, 0);
    grid->addWidget(printerName_ = NamedLabel(this, "DRname"), row++, 1, 1, 3);
    grid->addWidget(NamedLabel(this, "Label4"), row, 0);
    grid->addWidget(paperFormat_ = NamedLabel(this, "DRformat"), row++, 1, 1, 3);
    MarkWithoutOwnText(*printerName_);
    MarkWithoutOwnText(*paperFormat_);
    QPushButton* setup = NamedButton(this, "Button1");
    grid->addWidget(setup, row++, 0, 1, 2);

    grid->addWidget(NamedLabel(this, "Label9"), row, 0);
    unit_ = Named<QComboBox>(this, "einh");
    // The items are not translated, because applyDrawingUnit hands the chosen text itself to
    // DrawingUnitOfText.
    for (const char* unit : {"mm", "cm", "dm", "m"}) unit_->addItem(unit);
    unit_->setCurrentText("cm");
    grid->addWidget(unit_, row++, 1);

    auto* scaleBox = Named<QGroupBox>(this, "GroupBox1");
    auto* scaleGrid = new QGridLayout(scaleBox);
    drawingEdit_ = Named<QLineEdit>(scaleBox, "Ezei");
    natureEdit_ = Named<QLineEdit>(scaleBox, "Enatur");
    drawingEdit_->setText("1");
    natureEdit_->setText("1");
    scaleGrid->addWidget(drawingEdit_, 0, 0);
    scaleGrid->addWidget(NamedLabel(scaleBox, "Ratio"), 0, 1);
    scaleGrid->addWidget(natureEdit_, 0, 2);
    fit_ = Named<QCheckBox>(scaleBox, "Canp");
    scaleGrid->addWidget(fit_, 1, 0);
    scaleListLabel_ = NamedLabel(scaleBox, "Label10");
    scaleGrid->addWidget(scaleListLabel_, 1, 1);
    scaleList_ = Named<QComboBox>(scaleBox, "Cozeich");
    // The items must keep the order of ScaleListValues, since scaleChosen uses the item's index to
    // look up the number.
    for (int32_t n : ScaleListValues) scaleList_->addItem(Q(ScaleListItem(n)));
    // No item chosen means that the scale comes from the edits or from fitting, not from the list.
    scaleList_->setCurrentIndex(-1);
    scaleGrid->addWidget(scaleList_, 1, 2);
    // Hidden while the page is fitted, the list keeps its room: the sheet beside stays where it is.
    for (QWidget* widget : {static_cast<QWidget*>(scaleListLabel_), static_cast<QWidget*>(scaleList_)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    grid->addWidget(scaleBox, row++, 0, 1, 4);

    auto* offsetBox = Named<QGroupBox>(this, "GroupBox2");
    auto* offsetLine = new QHBoxLayout(offsetBox);
    offsetXEdit_ = Named<QLineEdit>(offsetBox, "ox");
    offsetYEdit_ = Named<QLineEdit>(offsetBox, "oy");
    offsetXEdit_->setText("0");
    offsetYEdit_->setText("0");
    offsetLine->addWidget(offsetXEdit_);
    offsetLine->addWidget(offsetYEdit_);
    offsetLine->addWidget(NamedLabel(offsetBox, "mm"));
    grid->addWidget(offsetBox, row++, 0, 1, 4);

    ruler_ = Named<QCheckBox>(this, "Cmm");
    grid->addWidget(ruler_, row++, 0, 1, 2);

    grid->addWidget(NamedLabel(this, "Label12"), row, 0);
    fonts_ = Named<QComboBox>(this, "DRFonts");
    grid->addWidget(fonts_, row++, 1, 1, 3);

    grid->addWidget(NamedLabel(this, "Label11"), row, 0);
    captionChoice_ = Named<QSpinBox>(this, "UD");
    captionChoice_->setRange(0, CaptionCount - 1);
    captionChoice_->setValue(FirstCaptionShown);
    grid->addWidget(captionChoice_, row++, 1);
    // All captions share one grid row, and captionChosen leaves a single pair of name and edit
    // visible there.
    for (int k = 0; k < CaptionCount; ++k) {
        const std::string suffix = IntToText(k);
        captionNames_[static_cast<size_t>(k)] = NamedLabel(this, ("CaptionName" + suffix).c_str());
        captionNames_[static_cast<size_t>(k)]->setFrameShape(QFrame::Panel);
        captionNames_[static_cast<size_t>(k)]->setFrameShadow(QFrame::Sunken);
        captionEdits_[static_cast<size_t>(k)] = Named<QLineEdit>(this, ("Caption" + suffix).c_str());
        grid->addWidget(captionNames_[static_cast<size_t>(k)], row, 0);
        grid->addWidget(captionEdits_[static_cast<size_t>(k)], row, 1, 1, 3);
    }
    ++row;
    grid->setRowStretch(row, 1);  // the controls keep to the top

    // Placed above the preview sheet.
    previewButton_ = NamedButton(this, "Button4");
    closeButton_ = NamedButton(this, "Button3");
    printButton_ = NamedButton(this, "Button2");
    copies_ = Named<QSpinBox>(this, "UD1");
    copies_->setMinimum(1);
    copiesLabel_ = NamedLabel(this, "UDlabel");
    buildPreview();
    // No button is the dialog's default, so that no control passes Enter on to one.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    // Called by hand: the spin box got its value before valueChanged was connected, so no signal
    // hides the other captions. The window is not visible yet, so no edit takes the focus.
    captionChosen(FirstCaptionShown);
    // A label's "&" marks the key of the control beside it.
    const std::pair<const char*, QWidget*> buddies[] = {
        {"Label9", unit_}, {"Label10", scaleList_}, {"Label12", fonts_}, {"Label11", captionChoice_}, {"UDlabel", copies_}};
    for (const auto& [name, buddy] : buddies)
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) label->setBuddy(buddy);

    connect(setup, &QPushButton::clicked, this, &DrawingPrintWindow::runPrinterSetup);
    connect(previewButton_, &QPushButton::clicked, this, &DrawingPrintWindow::preview);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(printButton_, &QPushButton::clicked, this, &DrawingPrintWindow::print);
    // clicked comes only from the user, unlike toggled. Code that calls setChecked on fit_
    // therefore has to call fitToggled itself, as firstShow, scaleChosen and unitChanged do.
    connect(fit_, &QCheckBox::clicked, this, &DrawingPrintWindow::fitClicked);
    connect(ruler_, &QCheckBox::clicked, this, &DrawingPrintWindow::preview);
    connect(scaleList_, &QComboBox::activated, this, &DrawingPrintWindow::scaleChosen);
    connect(unit_, &QComboBox::activated, this, &DrawingPrintWindow::unitChanged);
    connect(captionChoice_, &QSpinBox::valueChanged, this, &DrawingPrintWindow::captionChosen);
    // A typed scale is no longer the one from the list. textEdited is not sent for setText, so the
    // texts written by setFitRatio and scaleChosen leave the list alone.
    for (QLineEdit* edit : {drawingEdit_, natureEdit_})
        connect(edit, &QLineEdit::textEdited, this, [this] { scaleList_->setCurrentIndex(-1); });
    leaveChecks_ = new EntryLeaveChecks(this);
    // The entry is captured by value, since the array from checkedEntries is gone after the loop.
    // Its pointers lead to widgets and members of this window and stay valid as long as it lives.
    for (const CheckedEntry& entry : checkedEntries())
        leaveChecks_->watch(entry.edit, [this, entry] { return entryLeft(entry); });
}

void DrawingPrintWindow::applyLanguage(int32_t language) {
    const auto in = [this, language](const char* control) { return Q(text(control, language)); };
    setWindowTitle(in(DrawingPrintWindowName.data()));
    for (const char* name :
         {"Label1", "Label4", "Label9", "Label10", "Label11", "Label12", "UDlabel", "Ratio", "mm", "LDV"})
        if (auto* label = findChild<QLabel*>(name)) label->setText(in(name));
    for (const char* name : {"Button1", "Button2", "Button3", "Button4"})
        if (auto* button = findChild<QPushButton*>(name)) button->setText(in(name));
    for (const char* name : {"GroupBox1", "GroupBox2"})
        if (auto* box = findChild<QGroupBox*>(name)) box->setTitle(in(name));
    ruler_->setText(in("Cmm"));
    // The check box has two captions, one for each state; fitToggled changes it the same way.
    fit_->setText(in(fit_->isChecked() ? "CanpOn" : "CanpOff"));
    for (int k = 0; k < CaptionCount; ++k)
        captionNames_[static_cast<size_t>(k)]->setText(in(("Caption" + IntToText(k)).c_str()));
    // Before the first showing the printer's texts are left out; firstShow fills them in through
    // showPrinter.
    if (setUp_) showPrinterTexts(language);
}

void DrawingPrintWindow::showPrinterTexts(int32_t language) {
    printerName_->setText(Q(ShownPrinterName(device_, language)));
    paperFormat_->setText(Q(PaperFormatLine(printerPage(), language)));
}

void DrawingPrintWindow::showPrinter() {
    showPrinterTexts(prefs().CurrentLanguage);
    // Read before clear(), which empties the current text. The chosen font thus outlives a change
    // of printer if the new one has it too; with nothing chosen yet, the user's font is tried. A
    // font that is not found leaves index -1, for which showEvent takes the first font and
    // currentPage the user's font name.
    const QString chosen = fonts_->currentText();
    fonts_->clear();
    for (const std::string& font : PrinterFonts()) fonts_->addItem(Q(font));
    fonts_->setCurrentIndex(fonts_->findText(chosen.isEmpty() ? Q(prefs().UserFontName) : chosen));
}

void DrawingPrintWindow::showEvent(QShowEvent* event) {
    if (!setUp_) firstShow();
    // A fitted page follows the drawing of this use, not the one of the last.
    else if (fit_->isChecked()) setFitRatio();
    if (fonts_->currentIndex() < 0 && fonts_->count() > 0) fonts_->setCurrentIndex(0);
    // The number of copies is not carried over from the last use.
    copies_->setValue(1);
    QDialog::showEvent(event);
}

void DrawingPrintWindow::keyPressEvent(QKeyEvent* event) {
    // An edit has taken its entry before Enter comes here; nowhere else does Enter mean anything.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->accept();
    QDialog::keyPressEvent(event);
}

// The unit is applied before the ratio, which depends on UnitFactor. setChecked does not trigger
// fitClicked, so fitToggled follows by hand to hide the list and lock the scale edits.
void DrawingPrintWindow::firstShow() {
    setUp_ = true;
    showPrinter();
    applyDrawingUnit();
    setFitRatio();
    fit_->setChecked(true);
    fitToggled(true);
    ruler_->setChecked(false);
}

// Both accept and reject end in done, so a message still standing beside the window goes away with
// it however it is closed.
void DrawingPrintWindow::done(int result) {
    HideMessageWindow();
    QDialog::done(result);
}

void DrawingPrintWindow::applyDrawingUnit() {
    // A text that is no known unit leaves the view's factor as it was.
    if (const std::optional<Extended> unit = DrawingUnitOfText(unit_->currentText().toStdString()))
        view().UnitFactor = *unit;
}

void DrawingPrintWindow::setFitRatio() {
    const PrinterPageData& page = printerPage();
    const std::optional<float> ratio = FitRatio(view().ImageWidth, view().ImageHeight, page.PrintAreaWidth,
                                                page.PrintAreaHeight, view().UnitFactor);
    if (!ratio) return;  // nothing to fit: printing refuses with a message
    // fitRatio_ keeps the full value. The edit shows only its formatted text, and takeShownEntries
    // later reads naturePart_ back from that text, so a fitted page must get its scale from
    // fitRatio_.
    fitRatio_ = *ratio;
    drawingPart_ = 1;
    naturePart_ = *ratio;
    // An unchanged text is not written again: that would paint the window and draw the sheet anew.
    for (const auto& [edit, shown] : {std::pair{drawingEdit_, QStringLiteral("1")},
                                      std::pair{natureEdit_, Q(FormatNumber(3, *ratio))}})
        if (edit->text() != shown) edit->setText(shown);
}

void DrawingPrintWindow::fitToggled(bool on) {
    scaleList_->setVisible(!on);
    scaleListLabel_->setVisible(!on);  // the label names the list, never an empty place
    drawingEdit_->setEnabled(!on);
    natureEdit_->setEnabled(!on);
    fit_->setText(Q(text(on ? "CanpOn" : "CanpOff")));
    if (!on) {
        // Leaving the fit keeps the parts and the texts it wrote, so the user starts from the
        // fitted scale. Only the list is cleared, which is why scaleChosen selects its item again
        // afterwards.
        scaleList_->setCurrentIndex(-1);
        return;
    }
    setFitRatio();
    // A fitted page begins without offset. Members and edits are set together, because
    // takeShownEntries would otherwise bring the old offsets back from the edits.
    offsetX_ = offsetY_ = 0;
    offsetXEdit_->setText("0");
    offsetYEdit_->setText("0");
}

void DrawingPrintWindow::fitClicked(bool on) {
    fitToggled(on);
    preview();
}

void DrawingPrintWindow::scaleChosen(int index) {
    // Index -1 means no item and would lead outside the list of values.
    if (index < 0 || index >= static_cast<int>(ScaleListValues.size())) return;
    const int32_t n = ScaleListValues[static_cast<size_t>(index)];
    // A list value of 50 gives the parts 1 and 50, and currentPage makes the scale 1 / 50 = 0.02
    // of them.
    naturePart_ = static_cast<float>(n);
    drawingPart_ = 1;
    natureEdit_->setText(Q(FormatNumber(3, n)));
    drawingEdit_->setText("1");
    fit_->setChecked(false);
    fitToggled(false);
    // After fitToggled(false), which has just cleared the choice.
    scaleList_->setCurrentIndex(index);
    preview();
}

// A new unit always returns to the fitted page. fitToggled still reckons with the old unit, so
// setFitRatio runs again once applyDrawingUnit has stored the new factor; that second ratio is the
// one that counts.
void DrawingPrintWindow::unitChanged() {
    fit_->setChecked(true);
    fitToggled(true);
    applyDrawingUnit();
    setFitRatio();
    preview();
}

void DrawingPrintWindow::showMessageBeside(int number) {
    const QRect f = frameGeometry();
    // Ten pixels to the right of the window frame: a frame at 200 with width 900 puts the message
    // at 1110, level with the frame's top.
    ShowNumberedMessageNear(number, f.left() + f.width() + 10, f.top());
}

void DrawingPrintWindow::showTextBeside(const std::string& message) {
    const QRect f = frameGeometry();
    ShowMessageNear(message, f.left() + f.width() + 10, f.top());
}

// The order is the order of checking: entriesStand stops at the first entry that does not read and
// sends the user back to it. The flag true marks a part of the scale, which must be above 0;
// offsets may be zero or negative.
std::array<DrawingPrintWindow::CheckedEntry, 4> DrawingPrintWindow::checkedEntries() {
    return {{{drawingEdit_, NumberMissing, NumberInvalid, true, &drawingPart_},
             {natureEdit_, NumberMissing, NumberInvalid, true, &naturePart_},
             {offsetXEdit_, OffsetXMissing, OffsetXInvalid, false, &offsetX_},
             {offsetYEdit_, OffsetYMissing, OffsetYInvalid, false, &offsetY_}}};
}

bool DrawingPrintWindow::entryLeft(const CheckedEntry& entry) {
    // Writes straight into the member behind the entry, but only if the text reads; otherwise the
    // old value stays and the message tells whether it is missing or invalid.
    const EntryRead read = ReadEntry(*entry.edit, entry.scale, *entry.value);
    if (read == EntryRead::Taken) {
        if (entry.scale) scaleList_->setCurrentIndex(-1);
        preview();
        return true;
    }
    showMessageBeside(entry.message(read == EntryRead::Missing));
    return false;
}

// Checks all entries again before printing, because the texts may not have been left and checked
// yet. Values are read into a local and thrown away, so a failed check changes no member;
// currentPage takes them over afterwards.
bool DrawingPrintWindow::entriesStand() {
    for (const CheckedEntry& entry : checkedEntries()) {
        if (entry.scale && fit_->isChecked()) continue;  // a fitted page takes no scale
        float value = 0;
        const EntryRead read = ReadEntry(*entry.edit, entry.scale, value);
        if (read == EntryRead::Taken) continue;
        showMessageBeside(entry.message(read == EntryRead::Missing));
        leaveChecks_->giveBack(entry.edit);
        return false;
    }
    return true;
}

void DrawingPrintWindow::takeShownEntries() {
    // The scale is taken as a pair or not at all. With 1 and 50 stored and the edits showing "2"
    // and an empty text, it stays 1 : 50 and does not become 2 : 50.
    float drawing = drawingPart_, nature = naturePart_;
    if (ReadEntry(*drawingEdit_, true, drawing) == EntryRead::Taken &&
        ReadEntry(*natureEdit_, true, nature) == EntryRead::Taken) {
        drawingPart_ = drawing;
        naturePart_ = nature;
    }
    // The offsets are independent of each other, and the result can be ignored since an unreadable
    // text leaves the member untouched.
    ReadEntry(*offsetXEdit_, false, offsetX_);
    ReadEntry(*offsetYEdit_, false, offsetY_);
}

void DrawingPrintWindow::captionChosen(int position) {
    // The spin box counts against the captions: position 0 shows the last one and CaptionCount - 1
    // the first, so stepping up moves to the caption before.
    const int shown = CaptionCount - 1 - position;
    for (int k = 0; k < CaptionCount; ++k) {
        captionNames_[static_cast<size_t>(k)]->setVisible(k == shown);
        captionEdits_[static_cast<size_t>(k)]->setVisible(k == shown);
    }
    // While the window is still being built nothing is visible, and the focus stays where it is.
    if (shown >= 0 && shown < CaptionCount && isVisible()) captionEdits_[static_cast<size_t>(shown)]->setFocus();
}

// If the setup returns false, nothing changes. Otherwise the order matters: the new print area
// decides the ratio and the new paper the sheet, and the drawing on it follows with the timer.
void DrawingPrintWindow::runPrinterSetup() {
    if (!RunPrinterSetup(device_, choose_)) return;
    showPrinter();
    if (fit_->isChecked()) setFitRatio();
    layoutPreviewSheet();
    previewTimer_->start();
}

// The checks go from the general to the particular, and the first that fails reports beside the
// window and ends the attempt. The caller gets an empty result and needs no message of its own.
std::optional<PrintedPage> DrawingPrintWindow::pageToPrint() {
    const PrinterPageData& data = printerPage();
    if (!model().DisplayListHead) {
        showTextBeside(text("EmptyDrawing"));
        return std::nullopt;
    }
    if (data.PrintAreaWidth <= 0 || data.PrintAreaHeight <= 0 || !(data.PrinterPixelsPerMmX > 0)) {
        showTextBeside(text("NoPrintArea"));
        return std::nullopt;
    }
    if (!entriesStand()) return std::nullopt;
    std::optional<PrintedPage> page = currentPage();
    // A drawing can have list entries and still give no fit ratio; that is reported like an empty
    // one.
    if (!page) showTextBeside(text("EmptyDrawing"));
    return page;
}

std::optional<PrintedPage> DrawingPrintWindow::currentPage() {
    const PrinterPageData& data = printerPage();
    // Comes first so that texts typed but not yet left count too. Nothing is reported here, since
    // the preview calls this as well.
    takeShownEntries();
    const bool fit = fit_->isChecked();
    if (fit) {
        // Reckoned anew instead of relying on the stored ratio, as the view or the printer may
        // have changed since setFitRatio last ran.
        const std::optional<float> ratio = FitRatio(view().ImageWidth, view().ImageHeight, data.PrintAreaWidth,
                                                    data.PrintAreaHeight, view().UnitFactor);
        if (!ratio) return std::nullopt;
        fitRatio_ = *ratio;
    }
    PrintedPage page;
    page.mapping.printWidth = data.PrintAreaWidth;
    page.mapping.printHeight = data.PrintAreaHeight;
    page.mapping.offsetX = offsetX_;
    page.mapping.offsetY = offsetY_;
    page.mapping.scale = PrintPageScale(fit, fitRatio_, drawingPart_ / naturePart_);
    page.mapping.resolution = {data.PrinterPixelsPerMmX, data.PrinterPixelsPerMmY};
    page.penFactor = PenWidthFactor(data.PrinterName, device_.printsPdf());
    page.ruler = ruler_->isChecked();
    // The same reversal as in captionChosen: captions[p] of the page holds the text of the edit
    // that the spin box shows at position p. Changing one without the other would mix up the
    // captions.
    for (int k = 0; k < CaptionCount; ++k)
        page.captions[static_cast<size_t>(CaptionCount - 1 - k)] =
            captionEdits_[static_cast<size_t>(k)]->text().toStdString();
    page.fontName = fonts_->currentIndex() >= 0 ? fonts_->currentText().toStdString() : prefs().UserFontName;
    return page;
}

void DrawingPrintWindow::print() {
    const std::optional<PrintedPage> page = pageToPrint();
    if (!page) return;
    // The job is named after the main window's title, or after this window's own when it has no
    // parent.
    const QString title = parentWidget() ? parentWidget()->windowTitle() : windowTitle();
    bool printed = false;
    // The page is fixed before the loop, so all copies are alike. Each copy is a job of its own,
    // and a failed one does not stop the rest.
    for (int copy = copies_->value(); copy >= 1; --copy) {
        setCursor(Qt::WaitCursor);
        if (PrintDrawingJob(device_.printer(), *page, title))
            printed = true;
        else
            showTextBeside(text("PrinterError") + "\n" + printerPage().PrinterName);
        setCursor(Qt::ArrowCursor);
    }
    // If no copy was printed the window stays open with its settings.
    if (printed) reject();
}

}  // namespace kiv
