/*
 * Paints a dialog's sketch, strokes first and letters over them, from a copy that setSketch stores
 * before it fits the widget to the sketch's size and asks for a repaint.
 */
#include "ui/dialogs/sketch_view.h"

#include <QPainter>
#include <QPolygon>

namespace kiv {

SketchView::SketchView(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("PB")); }

void SketchView::setSketch(DialogSketch sketch) {
    sketch_ = std::move(sketch);
    setFixedSize(sketch_.width, sketch_.height);
    update();
}

void SketchView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());  // the previous sketch goes
    painter.setRenderHint(QPainter::Antialiasing);
    for (const SketchStroke& s : sketch_.strokes) {
        QPen pen(s.red ? Qt::red : Qt::black, s.width, s.dotted ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(pen);
        QPolygon line;
        for (const auto& [x, y] : s.points) line << QPoint(x, y);
        painter.drawPolyline(line);
    }
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    // drawText expects the baseline, hence the added ascent: a letter at y 10 with an ascent of 12
    // is drawn at y 22.
    for (const SketchLetter& l : sketch_.letters)  // placed by their top left corner
        painter.drawText(QPoint(l.x, l.y + metrics.ascent()), QString::fromStdString(l.text));
}

}  // namespace kiv
