#include "app/drawing_area.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/windows_colour.h"
#include "core/preferences.h"

namespace kiv {

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

void DrawingArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), ColourFromWindowsValue(prefs().BackgroundColour));
}

}  // namespace kiv
