/*
 * Two widgets paint the print preview, each covering its whole area on every paint event. The page
 * widget keeps the last page given to it and hands it to the painter that printing uses too.
 */
#include "ui/export/print_preview_sheet.h"

#include <QPainter>
#include <utility>

namespace kiv {

namespace {

const QColor Silver(192, 192, 192), Grey(128, 128, 128);

// Painted whole, so that a new page never repaints the window behind it.
void PaintsItselfWhole(QWidget& widget) { widget.setAttribute(Qt::WA_OpaquePaintEvent); }

}  // namespace

PreviewPaper::PreviewPaper(QWidget* parent) : QWidget(parent) { PaintsItselfWhole(*this); }

void PreviewPaper::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Silver);
    // A one-pixel pen draws one pixel beyond the rectangle's size, so a width of 200 is passed as
    // 199.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

PreviewPage::PreviewPage(QWidget* parent) : QWidget(parent) { PaintsItselfWhole(*this); }

void PreviewPage::showPage(std::optional<PrintedPage> page) {
    page_ = std::move(page);
    update();
}

void PreviewPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (page_) DrawPrintedPage(painter, *page_);
    // The frame comes last, so that the page's drawing cannot cover it.
    painter.setPen(Grey);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace kiv
