#pragma once
// What interactive commands draw over the finished drawing: highlighted edges
// and objects in every view of the layout, the highlighted segments again after
// a redraw and pick markers. Crosses and rubber bands that come and go are no
// part of the picture: the drawing area paints them over it.

#include <QColor>
#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"

class QPainter;

namespace kiv {

// The colour of highlights on the current background.
QColor MarkColour();

void DrawScreenLine(QPainter& painter, int x1, int y1, int x2, int y2);
// The line between the pixels of two space points, with the painter's pen;
// nothing when either has no image.
void DrawSpaceLine(QPainter& painter, const Vector3& a, const Vector3& b);
// In copy mode: the upright cross when asked, and always the diagonal cross
// 2 pixels smaller.
void DrawPointMarker(QPainter& painter, bool withCross, const QColor& colour, int x, int y, int n);

// The space segment AB in every view of the layout; remember keeps it for the
// next redraw.
void DrawEdgeInAllViews(QPainter& painter, uint8_t style, const Vector3& a, const Vector3& b, bool remember);
// A text object gets a black frame; any other object its edges highlighted
// and remembered. Nothing for nil.
void HighlightObject(QPainter& painter, Objektdaten* object);
void DrawMarkedSegments(QPainter& painter);
// A red pick marker on the point in every view of the layout.
void MarkPointCross(QPainter& painter, const Vector3& point);
// MarkPointCross for each point of the chain; nothing for an empty one.
void DrawPointMarkers(QPainter& painter, ListEnds<PointNode> chain);

}  // namespace kiv
