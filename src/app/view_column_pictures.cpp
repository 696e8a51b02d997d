/*
 * Draws the small pictures into images in memory and converts colour values between the colour
 * table, Windows values and icon colours. Both pictures begin with a blank image that already
 * carries its device pixel ratio, so the painter code after it works in logical pixels at every
 * ratio. The side-view picture adds a red arrow through a shared helper.
 */
#include "app/view_column_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "core/preferences.h"
#include "ui/display/windows_colour.h"

namespace kiv {

namespace {

QColor PanelColour() {
    const IconRgb c = icon_colours::Background;
    return QColor(c.r, c.g, c.b);
}

// With ratio 2 a 36 by 22 picture gets 72 by 44 pixels, while painter coordinates still run to 36
// and 22. The fill is needed because a new QImage of a given size holds uninitialised pixels.
QImage BlankPicture(int width, int height, int ratio) {
    QImage image(width * ratio, height * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(PanelColour());
    return image;
}

// A line from a to b ending in a filled head at b.
void Arrow(QPainter& painter, QPointF a, QPointF b) {
    constexpr double HeadLength = 6;
    constexpr double HeadHalfWidth = 3;
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // Two equal points give no direction, and the division below would be by zero.
    if (length <= 0) return;
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    // The line ends at the base of the head so that its stroke does not blunt the tip. From (16,
    // 20) to (16, 3) the unit vector is (0, -1), the base (16, 9) and the head's back corners (19,
    // 9) and (13, 9).
    const QPointF base = b - unit * HeadLength;
    painter.drawLine(a, base);
    painter.drawPolygon(QPolygonF({b, base + normal * HeadHalfWidth, base - normal * HeadHalfWidth}));
}

}  // namespace

// An index outside the table takes the nearest end: -1 reads entry 0.
int32_t ColourOfIndex(int32_t index) {
    return prefs().ColourValues[static_cast<size_t>(std::clamp(index, 0, ColourTableSize - 1))];
}

IconRgb IconColour(int32_t windowsColour) {
    const QColor c = ColourFromWindowsValue(windowsColour);
    return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
}

QImage LineWidthPicture(float penWidth, int devicePixelRatio) {
    QImage image = BlankPicture(LineWidthPictureWidth, LineWidthPictureHeight, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // The half-pixel inset puts the one-pixel pen exactly on the outermost pixels instead of
    // spreading it over two.
    painter.drawRect(QRectF(0.5, 0.5, LineWidthPictureWidth - 1, LineWidthPictureHeight - 1));
    painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, LineWidthPictureHeight - 5), QPointF(LineWidthPictureWidth - 5, 5));
    return image;
}

QImage SideViewPicture(int32_t tag, int devicePixelRatio) {
    constexpr int S = SideViewPictureSide;
    QImage image = BlankPicture(S, S, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawRect(QRectF(0.5, 0.5, S - 1, S - 1));
    painter.setPen(QPen(Qt::black, 2));
    if (tag == 2) {
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygonF({QPointF(4, 24), QPointF(18, 24), QPointF(28, 16), QPointF(14, 16)}));
    } else {
        painter.drawLine(QPointF(5, 26), QPointF(27, 14));
    }
    painter.setPen(QPen(Qt::red, 1.5));
    painter.setBrush(Qt::red);
    switch (tag) {
    case 0: Arrow(painter, QPointF(4, 17), QPointF(24, 6)); break;         // along the edge
    case 1: Arrow(painter, QPointF(14, 17), QPointF(9, 5)); break;         // across the edge
    default: Arrow(painter, QPointF(16, 20), QPointF(16, 3)); break;       // off the plane
    }
    return image;
}

}  // namespace kiv
