// The preview sheet of the print window: laid out in the free area beside
// the controls with the buttons above it, and drawn a while after the window
// was painted, after each change that moves the page and by "Vorschau".

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <initializer_list>

#include "core/model_state.h"
#include "export/printer_page.h"
#include "platform/display_services.h"
#include "ui/export/drawing_print_window.h"
#include "ui/export/print_preview_sheet.h"

namespace kiv {

namespace {

// The 60 pixels above the sheet take two rows that placeButtons stacks upwards from the sheet's
// top edge: first the buttons, then the number of copies.
constexpr int SheetTop = 60, SheetBottomMargin = 32, FreeAreaGap = 8;
constexpr int ButtonGap = 2, ButtonSpacing = 4, CaptionGap = 4;
constexpr int PreviewDelayMilliseconds = 200;

QRect Rect(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

void DrawingPrintWindow::buildPreview() {
    paper_ = new PreviewPaper(this);
    paper_->setObjectName(QStringLiteral("Shape1"));
    page_ = new PreviewPage(this);
    page_->setObjectName(QStringLiteral("panelx"));
    previewLabel_ = new QLabel(this);
    previewLabel_->setObjectName(QStringLiteral("LDV"));
    previewTimer_ = new QTimer(this);
    previewTimer_->setObjectName(QStringLiteral("Timer1"));
    // Single shot, and started again by each paint: a burst of paints ends in one preview, 200 ms
    // after the last of them.
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(PreviewDelayMilliseconds);
    connect(previewTimer_, &QTimer::timeout, this, &DrawingPrintWindow::preview);
}

const std::optional<PrintedPage>& DrawingPrintWindow::shownPreview() const { return page_->shownPage(); }

void DrawingPrintWindow::paintEvent(QPaintEvent* event) {
    previewTimer_->start();
    QDialog::paintEvent(event);
}

void DrawingPrintWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutPreviewSheet();
}

void DrawingPrintWindow::layoutPreviewSheet() {
    const QRect fonts = fonts_->geometry();
    // QRect::right() is the last pixel inside, hence the + 1. A font list at x = 100 with width
    // 200 has right() = 299, so the free area begins at 308; in a window 900 wide it is 900 - 8 -
    // 308 = 584 wide.
    const int left = fonts.right() + 1 + FreeAreaGap;
    const PixelRect free{left, SheetTop, width() - FreeAreaGap - left, height() - SheetBottomMargin - SheetTop};
    const std::optional<PreviewSheet> laid = LayoutPreviewSheet(free, printerPage());
    // Without a usable layout the former sheet_ and the positions of all widgets stay as they
    // were.
    if (!laid) return;
    sheet_ = laid;
    paper_->setGeometry(Rect(laid->sheet));
    page_->setGeometry(Rect(laid->printable));
    // Paper and page are siblings that overlap; the page with the drawing has to lie on top.
    page_->raise();
    previewLabel_->adjustSize();
    previewLabel_->move(laid->sheet.left + (laid->sheet.width - previewLabel_->width()) / 2,
                        laid->sheet.bottom() + CaptionGap);
    placeButtons(laid->sheet);
}

void DrawingPrintWindow::placeButtons(const PixelRect& sheet) {
    // These widgets belong to no layout, so nobody else sizes them. It must come first, since the
    // positions below are reckoned from their widths and heights, which change with the language.
    for (QWidget* widget : std::initializer_list<QWidget*>{previewButton_, closeButton_, printButton_, copies_,
                                                            copiesLabel_})
        widget->adjustSize();
    const int buttonsTop = sheet.top - ButtonGap - previewButton_->height();
    previewButton_->move(sheet.left, buttonsTop);
    closeButton_->move(previewButton_->geometry().right() + 1 + ButtonSpacing, buttonsTop);
    printButton_->move(sheet.right() - printButton_->width(), buttonsTop);
    // Its label ends at the sheet's right edge at the most.
    const int copiesRoom = copiesLabel_->width() + ButtonSpacing + copies_->width();
    // The copies start above the print button unless they would stick out: with the button at 520,
    // the sheet's edge at 600 and 100 pixels needed, they start at 500.
    const int copiesLeft = std::min(printButton_->x(), sheet.right() - copiesRoom);
    copies_->move(copiesLeft, buttonsTop - ButtonGap - copies_->height());
    copiesLabel_->move(copies_->geometry().right() + 1 + ButtonSpacing,
                       copies_->y() + (copies_->height() - copiesLabel_->height()) / 2);
}

// Uses the same currentPage as printing and swaps only the mapping to the pixels of the sheet, so
// both show the same scale, captions and offsets. It gives no messages: an entry that does not
// read keeps its last value, and without a sheet or a drawing an empty page is passed on.
void DrawingPrintWindow::preview() {
    setCursor(Qt::WaitCursor);
    if (fit_->isChecked()) {
        layoutPreviewSheet();
        setFitRatio();
    }
    std::optional<PrintedPage> page;
    if (sheet_ && model().DisplayListHead) page = currentPage();
    if (page) {
        page->mapping = PreviewMapping(page->mapping, sheet_->pixelsPerMm);
        page->sheet = SheetScreen{displayServices().drawingPixelsPerInch(), printerPage().PaperHeight};
    }
    page_->showPage(page);
    setCursor(Qt::ArrowCursor);
}

}  // namespace kiv
