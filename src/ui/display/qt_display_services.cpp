/*
 * Carries out drawing requests on the bitmap held by the drawing surface, then has the surface
 * show it. Most requests hand a small function to paint, which opens a painter, runs the function
 * and closes the painter again. Drawings of the display list go through paintList, which adds the
 * message for an empty list. The two shading steps write to the image without a painter.
 */
#include "ui/display/qt_display_services.h"

#include <QPainter>

#include "core/preferences.h"
#include "display/shading.h"
#include "platform/message_window.h"
#include "ui/display/drawing_surface.h"
#include "ui/display/plot_painter.h"
#include "ui/display/scene_painter.h"
#include "ui/display/shading_image.h"
#include "ui/display/view_marks_painter.h"
#include "ui/display/windows_colour.h"

namespace kiv {

namespace {
constexpr int AllEdgesArePointsMessage = 95;
constexpr int PickMarkerSize = 8;
}

QtDisplayServices::QtDisplayServices(DrawingSurface& area) : area_(area) {}

template <class Draw> void QtDisplayServices::paint(Draw draw) {
    QImage& image = area_.drawingImage();
    // A painter cannot begin on a null image, so the area is cleared to its background first. The
    // call is virtual, so a subclass's version runs here.
    if (image.isNull()) clearDrawingImage();
    {
        // The inner scope ends the painter before the area shows the image.
        QPainter painter(&image);
        draw(painter, image.width(), image.height());
    }
    area_.showDrawing();
}

// Catching the result by reference works because paint runs the function before it returns. The
// message comes after that, when no painter is open on the image.
template <class Draw> void QtDisplayServices::paintList(Draw draw) {
    bool drawn = true;
    paint([&](QPainter& painter, int width, int height) { drawn = draw(painter, width, height); });
    if (!drawn) ShowNumberedMessageNear(AllEdgesArePointsMessage, 0, 0);
}

void QtDisplayServices::highlightObject(Objektdaten* object) {
    paint([&](QPainter& painter, int, int) { HighlightObject(painter, object); });
}

void QtDisplayServices::drawMarkedSegments() {
    paint([](QPainter& painter, int, int) { DrawMarkedSegments(painter); });
}

void QtDisplayServices::drawPointMarkers(ListEnds<PointNode> chain) {
    paint([&](QPainter& painter, int, int) { DrawPointMarkers(painter, chain); });
}

void QtDisplayServices::setOverlay(const PickOverlay& overlay) { area_.setOverlay(overlay); }

void QtDisplayServices::drawPickMarker(int32_t x, int32_t y, bool withCross) {
    paint([&](QPainter& painter, int, int) { DrawPointMarker(painter, withCross, Qt::red, x, y, PickMarkerSize); });
}

void QtDisplayServices::markSpacePoint(const Vector3& point) {
    paint([&](QPainter& painter, int, int) { MarkPointCross(painter, point); });
}

void QtDisplayServices::drawEdgeInAllViews(const Vector3& a, const Vector3& b, uint8_t style, bool remember) {
    paint([&](QPainter& painter, int, int) { DrawEdgeInAllViews(painter, style, a, b, remember); });
}

void QtDisplayServices::drawPixelLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour) {
    paint([&](QPainter& painter, int, int) {
        // The pen needs no putting back, as this painter ends with the call.
        painter.setPen(QPen(ColourFromWindowsValue(colour), 0));
        DrawCanvasLine(painter, x1, y1, x2, y2);
    });
}

int32_t QtDisplayServices::drawingPixelsPerInch() {
    const QImage& image = area_.drawingImage();
    // The vertical resolution, which the text sizes are worked out from as well; 96 stands in
    // while there is no image.
    return image.isNull() ? 96 : image.logicalDpiY();
}

// Must not go through paint, which calls this for a null image.
void QtDisplayServices::clearDrawingImage() {
    ClearToBackground(area_);
}

void QtDisplayServices::drawDisplayList() { paintList(DrawDisplayList32); }

void QtDisplayServices::drawDisplayListBorders() { paintList(DrawDisplayListOnCanvas); }

void QtDisplayServices::drawHiddenLines() { paintList(DrawHiddenLines32); }

void QtDisplayServices::drawScene() { paintList(DrawScene); }

void QtDisplayServices::drawCoordinateAxes() {
    paint([](QPainter& painter, int, int) { DrawCoordinateAxes(painter); });
}

void QtDisplayServices::drawTextObjects() {
    paint([](QPainter& painter, int, int) { DrawTextObjects(painter); });
}

void QtDisplayServices::shadeScene() {
    QImage& image = area_.drawingImage();
    // Unlike in paint, a null image is not cleared first: there is no drawing on it to shade.
    if (image.isNull()) return;
    ShadeImage(image);
    area_.showDrawing();
}

// Belongs after shadeScene, since it treats the pixels the fills left out.
void QtDisplayServices::closeShadingGaps() {
    QImage& image = area_.drawingImage();
    if (image.isNull()) return;
    CloseShadingGapsOn(image);
    area_.showDrawing();
}

}  // namespace kiv
