#pragma once
// The line and pixel primitives everything in the drawing is drawn with:
// antialiased thin, thick and dashed lines for the drawing area, and plain
// lines, pixels and pens for canvases without antialiasing (borders for the
// shading, printers).

#include <QColor>
#include <QPen>
#include <QPointF>
#include <cstdint>

class QPainter;

namespace kiv {

// The alpha of the hidden lines, and of every other thin line.
inline constexpr int HiddenLineAlpha = 200;
inline constexpr int OpaqueAlpha = 255;

// A one-pixel antialiased line with its alpha replaced: values above 255 count
// as 255, negative ones keep the colour's own.
void DrawDisplayLine32F(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& colour, int alpha);
void DrawDisplayLine32(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour, int alpha);
// An antialiased band of the given width around the line, edged by a thin line.
void DrawThickLine32F(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& colour, qreal width);
void DrawThickLine32(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour, qreal width);
// Thin antialiased dashes, dash and space in multiples of unit pixels; a line
// shorter than one unit sets the pixel at its start in pixelColour.
void DrawDashedLine32(QPainter& painter, const QPointF& from, const QPointF& to, qreal unit, qreal dash, qreal space,
                    const QColor& colour, int alpha, const QColor& pixelColour);

// One pixel, without antialiasing.
void PlotPixel(QPainter& painter, int x, int y, const QColor& colour);
// A plain line between whole pixels with the painter's pen.
void DrawCanvasLine(QPainter& painter, int x1, int y1, int x2, int y2);
// Device points rounded; drawn only when they lie more than one pixel apart in x or y.
void DrawDeviceSegment(QPainter& painter, const QColor& colour, const QPointF& from, const QPointF& to);

// The pen of a line style on a printer canvas, its colour kept: 0 solid in
// the width of the width index (1 to 5: hundredths of a millimetre at the
// device's resolution), 1 dashed, 2 dotted, 3 dash-dotted, one pixel wide;
// any other style leaves the pen as it is.
void SetLinePen(QPainter& painter, uint8_t style, int32_t widthIndex);
// The dash patterns of the canvas pen styles 1 to 3, in pixels.
void ApplyCanvasDashes(QPen& pen, uint8_t style);

}  // namespace kiv
