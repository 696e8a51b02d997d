/*
 * Shows a bitmap that other code draws on, and paints the lines of the overlay over it without
 * changing it. Clearing the bitmap fits it to the widget and drops the overlay; a mere resize only
 * sends a signal, so the receiver has to start the new drawing.
 */
#include "app/drawing_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <cmath>

#include "core/preferences.h"
#include "ui/display/windows_colour.h"

namespace kiv {

namespace {
// At 96 dots per inch this gives 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre.
constexpr double InchesPerMetre = 1 / 0.0254;
}

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {
    // Qt no longer erases the background, so paintEvent must cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

void DrawingArea::clearDrawingImage(const QColor& colour) {
    // A bitmap is never empty, so that painting on it always works.
    const QSize size(width() > 0 ? width() : 1, height() > 0 ? height() : 1);
    // The old bitmap is reused while the size stays the same.
    if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
    image_.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() * InchesPerMetre)));
    image_.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() * InchesPerMetre)));
    image_.fill(colour);
    overlay_.lines.clear();
    update();
}

void DrawingArea::setOverlay(const PickOverlay& overlay) {
    overlay_ = overlay;
    update();
}

void DrawingArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // After the widget has grown, the bitmap is too small until it is cleared; this strip is
    // filled with the background colour.
    const QRegion uncovered = QRegion(event->rect()).subtracted(QRegion(image_.rect()));
    if (!image_.isNull()) painter.drawImage(event->rect().topLeft(), image_, event->rect());
    const QColor background = ColourFromWindowsValue(prefs().BackgroundColour);
    for (const QRect& rect : uncovered) painter.fillRect(rect, background);
    for (const OverlayLine& line : overlay_.lines) {
        // A pen of width 0 is one pixel wide at any scale.
        painter.setPen(QPen(ColourFromWindowsValue(line.colour), 0));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

void DrawingArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

}  // namespace kiv
