/*
 * Marks are drawn here straight onto a painter that already holds the picture. A space point is
 * first projected into each view by ImagesInAllViews, and Pixel turns every image into whole
 * pixels before a line or cross is drawn there. Highlighted edges are also remembered on the way,
 * so that DrawMarkedSegments can draw them again after a redraw. The functions that set their own
 * pen, brush or mode save the painter and restore it, so the caller's settings survive.
 */
#include "ui/display/view_marks_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/highlight_segments.h"
#include "display/layout_views.h"
#include "display/view_pixels.h"
#include "ui/display/plot_painter.h"
#include "ui/display/windows_colour.h"

namespace kiv {

namespace {

constexpr int PickMarkerSize = 8;
const QColor PickMarkerColour(255, 0, 0);

QPoint Pixel(const Vector2& image) {
    int32_t x = 0, y = 0;
    ImagePointToPixel(image, x, y);
    return {x, y};
}

void DrawHighlightSegmentPen(QPainter& painter, uint8_t style, const QPoint& from, const QPoint& to) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Width 0 makes a cosmetic pen: one pixel wide whatever transform the painter has.
    QPen pen(Qt::white, 0);
    ApplyCanvasDashes(pen, style);
    painter.setPen(pen);
    painter.drawLine(from, to);
    painter.restore();
}

}  // namespace

QColor MarkColour() { return ColourFromWindowsValue(MarkColourFor(prefs().BackgroundColour)); }

void DrawScreenLine(QPainter& painter, int x1, int y1, int x2, int y2) { DrawCanvasLine(painter, x1, y1, x2, y2); }

void DrawSpaceLine(QPainter& painter, const Vector3& a, const Vector3& b) {
    // Projecting for a mere drawing must not change the error state of the running command, so the
    // code is kept and put back whatever the projections do to it. When a has no image, b is not
    // projected at all.
    const int32_t errorCode = model().ErrorCode;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const bool seen = SpacePointToPixel(a, x1, y1) && SpacePointToPixel(b, x2, y2);
    model().ErrorCode = errorCode;
    if (seen) DrawCanvasLine(painter, x1, y1, x2, y2);
}

void DrawPointMarker(QPainter& painter, bool withCross, const QColor& colour, int x, int y, int n) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(colour, 0));
    if (withCross) {
        painter.drawLine(x - n, y, x + n, y);
        painter.drawLine(x, y - n, x, y + n);
    }
    // With x = 100 and n = 8 the upright cross runs from 92 to 108 and the diagonal one from 94 to
    // 106.
    const int d = n - 2;
    painter.drawLine(x - d, y - d, x + d, y + d);
    painter.drawLine(x - d, y + d, x + d, y - d);
    painter.restore();
}

void DrawEdgeInAllViews(QPainter& painter, uint8_t style, const Vector3& a, const Vector3& b, bool remember) {
    const bool whitePen = HighlightWithWhitePen(prefs().BackgroundColour);
    const QColor colour = MarkColour();
    // Both points go into one call, so images[0] and images[1] are the ends of the same segment in
    // the same view. The dash style takes effect only with the white pen; the other branch draws
    // in the mark colour.
    for (const ViewImages& shown : ImagesInAllViews({a, b})) {
        const QPoint from = Pixel(shown.images[0]), to = Pixel(shown.images[1]);
        if (whitePen)
            DrawHighlightSegmentPen(painter, style, from, to);
        else
            DrawDisplayLine32(painter, from.x(), from.y(), to.x(), to.y(), colour, OpaqueAlpha);
    }
    // Once for the segment, not once per view.
    if (remember) RememberMarkedSegment(a, b);
}

void HighlightObject(QPainter& painter, Objektdaten* object) {
    if (!object) return;
    if (object->textData) {
        // A painter that is not active has no device; 96 dpi then stands in for the text's size.
        const QPaintDevice* device = painter.device();
        PixelFrame frame;
        if (!TextObjectFrame(object, device ? device->logicalDpiY() : 96, frame)) return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        // The frame's right and bottom edge lie one pixel inside its corner, as on a canvas.
        const auto inner = [](int32_t from, int32_t to) {
            // The difference is taken in 64 bits so that far apart corners cannot overflow. From
            // 10 to 50 gives 39, and an outline of width 39 covers the pixels 10 to 49. Reversed
            // corners give 0 instead of a negative size.
            return static_cast<int>(std::clamp<int64_t>(int64_t{to} - from - 1, 0, INT32_MAX));
        };
        painter.drawRect(
            QRect(frame.left, frame.top, inner(frame.left, frame.right), inner(frame.top, frame.bottom)));
        painter.restore();
        return;
    }
    for (const EdgeNode* edge : HighlightedEdges(object))
        if (edge->startPoint && edge->endPoint)
            DrawEdgeInAllViews(painter, 2, edge->startPoint->position, edge->endPoint->position, true);
}

void DrawMarkedSegments(QPainter& painter) {
    // These pairs come from the memory itself, so they are not handed to it again.
    for (const auto& [a, b] : MarkedSegmentPairs()) DrawEdgeInAllViews(painter, 2, a, b, false);
}

void MarkPointCross(QPainter& painter, const Vector3& point) {
    for (const ViewImages& shown : ImagesInAllViews({point})) {
        const QPoint at = Pixel(shown.images[0]);
        DrawPointMarker(painter, true, PickMarkerColour, at.x(), at.y(), PickMarkerSize);
    }
}

void DrawPointMarkers(QPainter& painter, ListEnds<PointNode> chain) {
    if (!chain.head) return;
    for (const PointNode* point : chain) MarkPointCross(painter, point->position);
}

}  // namespace kiv
