/*
 * Three print jobs take the same course: name the document, begin a painter on the printer, draw,
 * look at the printer's state, then end the painter and look again. A painter that cannot begin
 * ends the job with nothing drawn. Only the text job turns pages itself, so it checks for failure
 * after each line.
 */
#include "ui/export/print_jobs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <cmath>

#include "export/picture_print_size.h"
#include "export/text_print_layout.h"

namespace kiv {

namespace {

// Aborts only while the painter is active, that is, while a document is still open on the printer.
bool Failed(QPainter& painter, QPrinter& printer) {
    if (printer.printerState() != QPrinter::Error) return false;
    if (painter.isActive()) printer.abort();
    return true;
}

}  // namespace

bool PrintDrawingJob(QPrinter& printer, const PrintedPage& page, const QString& title) {
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    DrawPrintedPage(painter, page);
    if (Failed(painter, printer)) return false;
    // Ending the painter finishes the document and can itself fail, so the state is read once more
    // afterwards.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool PrintPictureJob(QPrinter& printer, const QImage& picture, const QString& title) {
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const PrintedPictureSize size =
        PicturePrintSize(picture.width(), picture.height(), painter.device()->width(), painter.device()->height());
    painter.drawImage(QRect(0, 0, size.width, size.height), picture);
    if (Failed(painter, printer)) return false;
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool PrintTextJob(QPrinter& printer, const TextPrint& text, const QString& title) {
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const qreal s = static_cast<qreal>(text.pixelsPerMm) / 10;  // pixels per 0.1 mm
    QFont font(QString::fromStdString(text.fontName));
    // At 12 pixels per mm s is 1.2, and a height of 35 gives 42 pixels. QFont refuses a size of 0,
    // hence the minimum of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.height * s))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const qreal ascent = QFontMetricsF(font, painter.device()).ascent();
    const std::vector<TextLinePlace> places =
        TextLinePlaces(static_cast<int32_t>(text.lines.size()), text.height, text.printHeight);
    int32_t page = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        // The painter's begin has already opened page 0, so a new page is due only when the number
        // changes.
        if (places[i].page != page) {
            if (!printer.newPage()) {
                printer.abort();
                return false;
            }
            page = places[i].page;
        }
        // drawText takes the baseline, so the ascent, measured for the printer, is added to the
        // line's top.
        painter.drawText(QPointF(std::round(TextLineLeft * s), std::round(places[i].top * s + ascent)),
                         QString::fromStdString(text.lines[i]));
        if (Failed(painter, printer)) return false;
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace kiv
