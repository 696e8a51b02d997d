/*
 * Turns the geometry worked out from the model and the view into painter calls. The display-list
 * drawings gather their segments for the given device size, convert the stored Windows colours and
 * draw with the line primitives. Axes and texts are placed by the pixel mapping that such a
 * drawing leaves behind, so they come after it. Settings are read from the shared preferences,
 * view and regenerate state at each call.
 */
#include "ui/display/scene_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include "core/model_state.h"
#include "core/preferences.h"
#include "display/axes.h"
#include "display/regenerate.h"
#include "display/text_placement.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "ui/display/plot_painter.h"
#include "ui/display/thin_line_batch.h"
#include "ui/display/windows_colour.h"

namespace kiv {

namespace {

constexpr int HiddenLinesDotted = 2;
constexpr qreal MmPerInch = 25.4;

QPointF ToPoint(const Vector2& v) { return {static_cast<qreal>(v.x), static_cast<qreal>(v.y)}; }

qreal PixelsPerMm(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return (device ? device->logicalDpiX() : 96) / MmPerInch;
}

// Line widths 1 to 5 pick entries 0 to 4, and anything else takes the first: 3 reads widths[2], 0
// and 9 read widths[0].
qreal ThickLineWidth(int32_t lineWidth) {
    const auto& widths = prefs().AntialiasPenWidths;
    return widths[static_cast<size_t>(lineWidth >= 1 && lineWidth <= 5 ? lineWidth - 1 : 0)];
}

bool ListEmpty() { return model().DisplayListHead == nullptr; }

// Points at the device's resolution, as a canvas font of that size has them.
int PixelSizeOfPoints(const QPainter& painter, int32_t points) {
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 96;
    // A point is 1/72 inch, so 12 points at 96 dpi are 16 pixels. The result is held at 1 or more,
    // as QFont takes no pixel size of 0.
    const auto pixels = static_cast<int>(RoundHalfEven(static_cast<Extended>(points) * dpi / 72));
    return pixels < 1 ? 1 : pixels;
}

int Shifted(int value, int by) {
    // Added in 64 bits and then limited, so a far-off position stays at the edge of the range
    // instead of wrapping: INT32_MAX plus 5 remains INT32_MAX.
    const int64_t sum = int64_t{value} + by;
    return static_cast<int>(sum < INT32_MIN ? INT32_MIN : (sum > INT32_MAX ? INT32_MAX : sum));
}

QPoint Pixel(const Vector2& image) {
    int32_t x = 0, y = 0;
    ImagePointToPixel(image, x, y);
    return {x, y};
}

}  // namespace

// Read afresh for each drawing, so a changed colour or shading request shows in the next one.
SegmentOptions CurrentSegmentOptions() {
    SegmentOptions options;
    options.shadingRequested = regenerate().ShadingRequested != 0;
    options.faceColoursChanged = regenerate().FaceColoursChanged != 0;
    options.drawingColour = prefs().DrawingColour;
    return options;
}

namespace {

// Thick lines are drawn in their turn: the thin ones before them first.
void DrawLines(QPainter& painter, ThinLineBatch& thin, const std::vector<DeviceLine>& lines) {
    for (const DeviceLine& line : lines) {
        const QPointF from(line.x1, line.y1), to(line.x2, line.y2);
        if (line.thick) {
            thin.flush();
            DrawThickLine32F(painter, from, to, ColourFromWindowsValue(line.colour), ThickLineWidth(line.lineWidth));
        } else {
            // Just collected here: the batch draws on a change of colour, a full run, a thick line
            // or its own end.
            thin.add(from, to, line.colour);
        }
    }
}

}  // namespace

bool DrawDisplayList32(QPainter& painter, int32_t width, int32_t height) {
    if (ListEmpty()) return false;
    // Kept from one drawing to the next: a drag redraws the same lines again and again.
    thread_local VisibleLines lines;
    GatherVisibleLines(width, height, CurrentSegmentOptions(), lines);
    // One batch serves both lists in turn, which keeps the faced objects on top. Its destructor
    // draws the last run, so the painter must still be active when this function returns.
    ThinLineBatch thin(painter);
    DrawLines(painter, thin, lines.faceless);
    DrawLines(painter, thin, lines.faced);
    return true;
}

bool DrawHiddenLines32(QPainter& painter, int32_t width, int32_t height) {
    if (ListEmpty()) return false;
    // One unit is a millimetre: at 96 dpi dash and gap are about 3.8 pixels each.
    const qreal unit = PixelsPerMm(painter);
    for (const DeviceSegment& s : HiddenDisplaySegments(width, height, CurrentSegmentOptions())) {
        const QColor colour = ColourFromWindowsValue(s.colour);
        // The last colour is for a line too short to dash; its single pixel is drawn without the
        // hidden lines' alpha.
        DrawDashedLine32(painter, ToPoint(s.from), ToPoint(s.to), unit, 1, 1, colour, HiddenLineAlpha, colour);
    }
    return true;
}

bool DrawScene(QPainter& painter, int32_t width, int32_t height) {
    if (!DrawDisplayList32(painter, width, height)) return false;
    // Drawn after the visible lines. The result can be dropped, as the list is known to hold
    // something by now.
    if (view().HiddenLineMode == HiddenLinesDotted) DrawHiddenLines32(painter, width, height);
    return true;
}

bool DrawDisplayListOnCanvas(QPainter& painter, int32_t width, int32_t height) {
    if (ListEmpty()) return false;
    const int32_t penWidth = prefs().CurrentLineWidth;
    painter.save();
    // Antialiasing would blend the border pixels with the background, and a fill could no longer
    // rely on the plain border colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const DeviceSegment& s : CanvasBorderSegments(width, height, CurrentSegmentOptions())) {
        const QColor colour = ColourFromWindowsValue(s.colour);
        // Widths of 1 and below all become the one-pixel cosmetic pen.
        painter.setPen(QPen(colour, penWidth > 1 ? penWidth : 0));
        // The cast cuts the fraction off, 7.9 becoming 7. Segments that share an end point get the
        // same pixel there and so meet.
        const QPoint from(static_cast<int>(s.from.x), static_cast<int>(s.from.y));
        const QPoint to(static_cast<int>(s.to.x), static_cast<int>(s.to.y));
        DrawCanvasLine(painter, from.x(), from.y(), to.x(), to.y());
        // The end pixel too, so that the borders close.
        PlotPixel(painter, to.x(), to.y(), colour);
    }
    painter.restore();
    return true;
}

void DrawPlacedText(QPainter& painter, const TextPlacement& placement) {
    DrawPlacedText(painter, placement, PixelSizeOfPoints(painter, placement.size));
}

void DrawPlacedText(QPainter& painter, const TextPlacement& placement, int pixelSize) {
    QFont font(QString::fromStdString(placement.fontName));
    font.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
    font.setBold(placement.bold);
    font.setItalic(placement.italic);
    font.setUnderline(placement.underline);
    painter.save();
    painter.setFont(font);
    painter.setPen(ColourFromWindowsValue(placement.colour));
    // Measured for the painter's own device, whose resolution may differ from the screen's.
    const QFontMetrics metrics(font, painter.device());
    // drawText wants the baseline, while the placement gives the top: a top of 100 with an ascent
    // of 12 is drawn at 112.
    painter.drawText(QPoint(placement.x, Shifted(placement.y, metrics.ascent())),
                     QString::fromStdString(placement.text));
    painter.restore();
}

void DrawCoordinateAxes(QPainter& painter) {
    const AxesPicture picture = CoordinateAxesGeometry();
    // Without lines the labels are left out too.
    if (picture.lines.empty()) return;
    const QColor colour = ColourFromWindowsValue(picture.colour);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 0));
    for (const std::vector<Vector2>& line : picture.lines) {
        QPolygon polygon;
        for (const Vector2& image : line) polygon << Pixel(image);
        painter.drawPolyline(polygon);
    }
    // Restored before the labels, so that they are drawn with the caller's antialiasing setting.
    painter.restore();
    for (const AxesLabel& label : picture.labels) {
        const QPoint at = Pixel(label.anchor);
        TextPlacement placement;
        placement.text = label.text;
        placement.fontName = prefs().UserFontName;
        placement.size = picture.fontSize;
        placement.colour = picture.colour;
        // The label's offset is added after the mapping, in pixels, so it does not grow with the
        // zoom.
        placement.x = Shifted(at.x(), label.dx);
        placement.y = Shifted(at.y(), label.dy);
        DrawPlacedText(painter, placement);
    }
}

void DrawTextObjects(QPainter& painter) {
    // Drawn in the order of the placements, so a later text covers an earlier one where they
    // overlap.
    for (const TextPlacement& placement : TextObjectPlacements()) DrawPlacedText(painter, placement);
}

}  // namespace kiv
