/*
 * Draws icons from lists of steps into images and caches them by name, pixel ratio and language.
 * Steps run in their given order, because a fill works on the pixels that earlier strokes left.
 * Strokes come in two kinds: smooth ones go through the scaled painter in icon units, canvas ones
 * are computed in device pixels with the scaling switched off. The finished images for two ratios
 * are then bundled into one QIcon.
 */
#include "ui/display/icon_painter.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "display/panel_icons.h"
#include "ui/display/scanline_fill.h"

namespace kiv {

namespace {

QColor ToColour(IconRgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// Canvas strokes are set pixel by pixel, as a plain canvas pen would: every
// pixel of the line from one whole point to the next, both ends included,
// stamped with a square of the pen's width; at a higher ratio the line runs
// between the first device pixels of its end points' blocks.
class CanvasPen {
public:
    CanvasPen(QPainter& painter, const IconStep& step, int ratio)
        : painter_(painter), colour_(ToColour(step.colour)), ratio_(ratio),
          size_(std::max(1, static_cast<int>(std::lround(step.width)))) {}

    // Steps with an integer error term instead of fractions. From (0,0) to (3,1), dx = 3, dy = -1
    // and the error starts at 2, which stamps (0,0), (1,0), (2,1) and (3,1). Equal end points give
    // a single stamp.
    void Line(QPoint from, QPoint to) {
        const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
        const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
        int error = dx + dy, x = from.x(), y = from.y();
        while (true) {
            Stamp(x, y);
            if (x == to.x() && y == to.y()) return;
            const int twice = 2 * error;
            if (twice >= dy) { error += dy; x += sx; }
            if (twice <= dx) { error += dx; y += sy; }
        }
    }

    QPoint Device(const IconPoint& p) const {
        // Rounds after scaling, so half units survive at ratio 2: 1.5 becomes device pixel 3.
        return {static_cast<int>(std::lround(p.x * ratio_)), static_cast<int>(std::lround(p.y * ratio_))};
    }

private:
    void Stamp(int x, int y) {
        // The division drops the remainder: width 3 is centred on the point, while width 2 has
        // offset 0 and grows to the right and down.
        const int offset = (size_ - 1) / 2 * ratio_;
        painter_.fillRect(QRect(x - offset, y - offset, size_ * ratio_, size_ * ratio_), colour_);
    }

    QPainter& painter_;
    QColor colour_;
    int ratio_, size_;
};

void DrawCanvasStroke(QPainter& painter, const IconStep& step, int ratio) {
    painter.save();
    // RenderIcon() has scaled the painter, but the pen's points are already device pixels and
    // would be scaled twice.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    CanvasPen pen(painter, step, ratio);
    std::vector<IconPoint> points = step.points;
    if (step.kind == IconStepKind::Ellipse) {
        // For an ellipse the first point is the centre and the second holds the two radii.
        const IconPoint c = step.points[0], r = step.points[1];
        // More segments for larger ellipses, at least 16: radii 3 and 3 at ratio 1 give 24, radii
        // 1 and 1 would give 8 and are raised to 16.
        const int steps = std::max(16, static_cast<int>(4 * (r.x + r.y) * ratio));
        points = ArcPoints(c.x, c.y, r.x, r.y, 0, 360, steps);
    }
    for (size_t i = 1; i < points.size(); ++i) pen.Line(pen.Device(points[i - 1]), pen.Device(points[i]));
    painter.restore();
}

// Smooth lines run through pixel centres, so that a one-pixel line on whole
// coordinates covers whole pixels at every ratio.
void DrawSmoothStroke(QPainter& painter, const IconStep& step) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ToColour(step.colour), step.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    QPolygonF polygon;
    for (const IconPoint& p : step.points) polygon << QPointF(p.x + 0.5, p.y + 0.5);
    painter.drawPolyline(polygon);
}

void DrawText(QPainter& painter, const IconStep& step, const IconShape& shape) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(step.fontHeight);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(ToColour(step.colour));
    const IconPoint at = step.points[0];
    painter.drawText(QRectF(at.x, at.y, shape.width, 2.0 * step.fontHeight), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(step.text));
}

void Fill(QImage& image, const IconStep& step, int ratio) {
    const IconPoint seed = step.points[0];
    // Aims at the middle of the seed's pixel block: x = 5 gives 5 at ratio 1 and 5 * 2 + 1 = 11 at
    // ratio 2.
    ScanlineFill(image, static_cast<int>(seed.x) * ratio + ratio / 2, static_cast<int>(seed.y) * ratio + ratio / 2,
                 ToColour(step.colour));
}

}  // namespace

QImage RenderIcon(const IconShape& shape, int devicePixelRatio) {
    const int ratio = devicePixelRatio < 1 ? 1 : devicePixelRatio;
    QImage image(shape.width * ratio, shape.height * ratio, QImage::Format_RGB32);
    image.fill(ToColour(shape.background));
    auto painter = std::make_unique<QPainter>(&image);
    painter->scale(ratio, ratio);
    for (const IconStep& step : shape.steps) {
        if (step.kind == IconStepKind::Fill) {
            painter.reset();  // the fill works on finished pixels
            Fill(image, step, ratio);
            painter = std::make_unique<QPainter>(&image);
            // A new painter starts without a transform, so the scale has to be set again.
            painter->scale(ratio, ratio);
        } else if (step.kind == IconStepKind::Text) {
            DrawText(*painter, step, shape);
        } else if (step.smooth) {
            DrawSmoothStroke(*painter, step);
        } else {
            DrawCanvasStroke(*painter, step, ratio);
        }
    }
    painter.reset();
    // Set last, because a painter opened on an image with a ratio scales by itself, on top of the
    // scale() calls above.
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage PanelIconImage(const std::string& name, int devicePixelRatio, bool english) {
    static std::map<std::tuple<std::string, int, bool>, QImage> drawn;
    const auto key = std::make_tuple(name, devicePixelRatio, english);
    if (auto it = drawn.find(key); it != drawn.end()) return it->second;
    // An unknown name gives a null image, which is cached like the others, so the lookup is not
    // repeated.
    const std::optional<IconShape> shape = PanelIconShape(name, english);
    QImage image = shape ? RenderIcon(*shape, devicePixelRatio) : QImage();
    drawn.emplace(key, image);
    return image;
}

QIcon PanelIcon(const std::string& name, bool english) {
    QIcon icon;
    for (int ratio : {1, 2}) {
        const QImage image = PanelIconImage(name, ratio, english);
        // Null images are left out, so an unknown name ends as an icon without pixmaps.
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace kiv
