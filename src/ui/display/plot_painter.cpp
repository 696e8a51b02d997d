/*
 * Draws single lines and pixels with a QPainter and prepares its pens. The whole-pixel versions
 * forward to the floating-point ones, and a dashed line is cut into pieces that are each drawn as
 * a thin line. The drawing functions put the painter's state back when they are done, while
 * SetLinePen changes the pen for the drawing that follows.
 */
#include "ui/display/plot_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "display/dashed_lines.h"
#include "display/pen_widths.h"

namespace kiv {

namespace {

QPointF ToPoint(const Vector2& v) { return {static_cast<qreal>(v.x), static_cast<qreal>(v.y)}; }
Vector2 ToVector(const QPointF& p) { return {p.x(), p.y()}; }

}  // namespace

void DrawDisplayLine32F(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& colour, int alpha) {
    QColor c = colour;
    if (alpha >= 0) c.setAlpha(alpha > 255 ? 255 : alpha);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The flat cap ends the line at its end points; a longer cap would eat into the gaps of a
    // dashed line.
    painter.setPen(QPen(c, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(from, to));
    painter.restore();
}

void DrawDisplayLine32(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour, int alpha) {
    DrawDisplayLine32F(painter, QPointF(x1, y1), QPointF(x2, y2), colour, alpha);
}

void DrawThickLine32F(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& colour, qreal width) {
    // The square cap also lengthens the line by half the pen at both ends: width 3 makes a pen of
    // 4, so 2 pixels more at each end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The band and its one-pixel edge together: the edge adds half a pixel on every side.
    painter.setPen(QPen(colour, width + 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(QLineF(from, to));
    painter.restore();
}

void DrawThickLine32(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour, qreal width) {
    DrawThickLine32F(painter, QPointF(x1, y1), QPointF(x2, y2), colour, width);
}

void DrawDashedLine32(QPainter& painter, const QPointF& from, const QPointF& to, qreal unit, qreal dash, qreal space,
                    const QColor& colour, int alpha, const QColor& pixelColour) {
    const DashedLine line = DashedLinePieces(ToVector(from), ToVector(to), unit, dash, space);
    if (line.singlePixel) {
        // A coordinate beyond the int range is dropped, as it could not be cast to a pixel.
        if (std::abs(line.pixelX) <= INT32_MAX && std::abs(line.pixelY) <= INT32_MAX)
            PlotPixel(painter, static_cast<int>(line.pixelX), static_cast<int>(line.pixelY), pixelColour);
        return;
    }
    for (const auto& [a, b] : line.pieces) DrawDisplayLine32F(painter, ToPoint(a), ToPoint(b), colour, alpha);
}

void PlotPixel(QPainter& painter, int x, int y, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is a cosmetic pen, one pixel wide under any transform.
    painter.setPen(QPen(colour, 0));
    painter.drawPoint(x, y);
    painter.restore();
}

void DrawCanvasLine(QPainter& painter, int x1, int y1, int x2, int y2) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLine(x1, y1, x2, y2);
    painter.restore();
}

void DrawDeviceSegment(QPainter& painter, const QColor& colour, const QPointF& from, const QPointF& to) {
    // Rounding comes before the length test, so the pixels decide: 0.4 to 1.6 becomes 0 to 2 and
    // is drawn, 0.6 to 1.4 becomes 1 to 1 and is not.
    const qint64 x1 = std::llrint(from.x()), y1 = std::llrint(from.y());
    const qint64 x2 = std::llrint(to.x()), y2 = std::llrint(to.y());
    if (std::llabs(x2 - x1) <= 1 && std::llabs(y2 - y1) <= 1) return;
    // Starts from the painter's pen, so the width and dashes set by SetLinePen carry over and just
    // the colour is replaced.
    QPen pen = painter.pen();
    pen.setColor(colour);
    painter.save();
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLine(QPointF(static_cast<qreal>(x1), static_cast<qreal>(y1)),
                     QPointF(static_cast<qreal>(x2), static_cast<qreal>(y2)));
    painter.restore();
}

// Qt measures dash patterns in pen widths, so these numbers are pixels for a pen of width 0 or 1.
// A style outside 1 to 3 makes the pen solid.
void ApplyCanvasDashes(QPen& pen, uint8_t style) {
    switch (style) {
    case 1:
        pen.setDashPattern({18, 6});
        break;
    case 2:
        pen.setDashPattern({3, 3});
        break;
    case 3:
        pen.setDashPattern({9, 6, 3, 6});
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
}

void SetLinePen(QPainter& painter, uint8_t style, int32_t widthIndex) {
    if (style > 3) return;
    QPen pen = painter.pen();
    if (style == 0) {
        const QPaintDevice* device = painter.device();
        // Without a device 96 dots per inch count. At 254 dpi a millimetre has 10 pixels, so a pen
        // width of 50 hundredths becomes 5 pixels.
        const qreal pixelsPerMm = (device ? device->logicalDpiX() : 96) / 25.4;
        pen.setWidthF(PenWidthOf(widthIndex) / 100.0 * pixelsPerMm);
    } else {
        pen.setWidth(0);
    }
    ApplyCanvasDashes(pen, style);
    painter.setPen(pen);
}

}  // namespace kiv
