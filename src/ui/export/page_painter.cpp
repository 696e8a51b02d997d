/*
 * Paints one page through a QPainter, for the printer as well as for the preview sheet. The same
 * steps serve both; whether page.sheet is set decides the pen widths, the height of the drawing's
 * texts and the size of the ruler numbers. Lines go down first, then the drawing's texts, the
 * optional ruler and the captions, so later parts lie on top. Positions come from the page's
 * mapping, already in device pixels.
 */
#include "ui/export/page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "export/print_preview.h"
#include "ui/display/plot_painter.h"
#include "ui/display/scene_painter.h"
#include "ui/display/windows_colour.h"

namespace kiv {

namespace {

constexpr uint8_t DottedStyle = 2;

QPointF ToPoint(const Vector2& v) { return {static_cast<qreal>(v.x), static_cast<qreal>(v.y)}; }

QPointF Rounded(const Vector2& v) {
    return {std::round(static_cast<qreal>(v.x)), std::round(static_cast<qreal>(v.y))};
}

// Two passes over the same segments: hidden ones first, so that visible lines cover them where
// they coincide.
void DrawLines(QPainter& painter, const PrintedPage& page) {
    const std::vector<PageSegment> segments = PageSegments(page.mapping);
    painter.setPen(QPen(Qt::black));
    // Hidden segments share this one dotted pen; their own lineWidth is not used.
    SetLinePen(painter, DottedStyle, 1);
    for (const PageSegment& s : segments) {
        if (!s.hidden) continue;
        DrawDeviceSegment(painter, ColourFromWindowsValue(s.colour), ToPoint(s.from), ToPoint(s.to));
    }
    // Carried from one visible segment to the next, because PreviewPenWidth takes the previous
    // width as input. The order of the segments therefore matters on the sheet.
    int32_t sheetWidth = 1;
    for (const PageSegment& s : segments) {
        if (s.hidden) continue;
        const QColor colour = ColourFromWindowsValue(s.colour);
        sheetWidth = PreviewPenWidth(s.lineWidth, sheetWidth);
        const int32_t width = page.sheet ? sheetWidth : PrinterPenWidth(s.lineWidth, page.penFactor);
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        DrawDeviceSegment(painter, colour, ToPoint(s.from), ToPoint(s.to));
    }
}

void DrawTexts(QPainter& painter, const PrintedPage& page) {
    // Page height in the mapping's pixels: 280 mm at 4 pixels per mm gives 1120. Only the sheet
    // branch needs it, to scale text heights.
    const int32_t pageHeight = static_cast<int32_t>(
        std::lround(static_cast<double>(page.mapping.printHeight * page.mapping.resolution.pixelsPerMmY)));
    for (const TextPlacement& text : PageTexts(page.mapping)) {
        if (!page.sheet) {
            DrawPlacedText(painter, text);
            continue;
        }
        const SheetScreen& screen = *page.sheet;
        const int32_t height = PreviewTextHeight(text.size, pageHeight, screen.pixelsPerInch, screen.paperHeight);
        DrawPlacedText(painter, text, height);
    }
}

void DrawText(QPainter& painter, const std::string& fontName, const PageText& text) {
    QFont font(QString::fromStdString(fontName));
    // Qt accepts only pixel sizes above 0, so a height that rounds to 0 becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(static_cast<double>(text.height)))));
    painter.setFont(font);
    // Measured for the painter's own device, so that the width used for alignment fits the text as
    // drawn there.
    const QFontMetricsF metrics(font, painter.device());
    const QString shown = QString::fromStdString(text.text);
    const qreal width = metrics.horizontalAdvance(shown);
    qreal x = static_cast<qreal>(text.anchor.x);
    // With the anchor at 100 and a width of 40, centred text starts at 80 and right-aligned text
    // at 60; any other alignment starts at the anchor.
    if (text.align == TextAlign::Centre) x -= width / 2;
    if (text.align == TextAlign::Right) x -= width;
    const qreal y = static_cast<qreal>(text.anchor.y);
    // drawText expects the baseline. A top anchor at 20 with ascent 12 gives 32; a bottom anchor
    // at 200 with descent 3 gives 197.
    const qreal baseline = text.topAnchored ? y + metrics.ascent() : y - metrics.descent();
    painter.drawText(QPointF(std::round(x), std::round(baseline)), shown);
}

void DrawRuler(QPainter& painter, const PrintedPage& page) {
    const Ruler ruler = CentimetreRuler(page.mapping.printWidth, page.mapping.printHeight,
                                        page.mapping.resolution.pixelsPerMmX,
                                        page.sheet ? PreviewRulerNumberMm : PrinterRulerNumberMm);
    painter.setPen(QPen(Qt::black, 1));
    for (const PageLine& tick : ruler.ticks) painter.drawLine(Rounded(tick.from), Rounded(tick.to));
    for (const PageText& number : ruler.numbers) DrawText(painter, page.fontName, number);
}

void DrawCaptions(QPainter& painter, const PrintedPage& page) {
    // Set again because the ruler may have been skipped, leaving whatever pen the lines or texts
    // used last.
    painter.setPen(QPen(Qt::black));
    for (int32_t position = 0; position < CaptionCount; ++position) {
        const std::optional<PageText> caption =
            PageCaption(page.captions[static_cast<size_t>(position)], position, page.mapping.printWidth,
                        page.mapping.printHeight, page.mapping.resolution.pixelsPerMmX);
        // A position for which PageCaption returns nothing is left out, and the others keep their
        // places.
        if (caption) DrawText(painter, page.fontName, *caption);
    }
}

}  // namespace

// The caller's pen, font, render hint and background mode are put back at the end, so painting can
// go on afterwards.
void DrawPrintedPage(QPainter& painter, const PrintedPage& page) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawLines(painter, page);
    // Keeps text backgrounds unfilled, so the lines underneath stay visible around the letters.
    painter.setBackgroundMode(Qt::TransparentMode);
    DrawTexts(painter, page);
    if (page.ruler) DrawRuler(painter, page);
    DrawCaptions(painter, page);
    painter.restore();
}

}  // namespace kiv
