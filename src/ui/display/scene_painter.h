#pragma once
// Drawing the display list, the coordinate axes and the text objects with a
// QPainter on any device: the drawing area's bitmap, a bitmap for a picture
// export, a printer. Each display-list drawing fits the drawing into the
// device of the given size first, and returns false, drawing nothing, when
// the display list is empty; the caller shows the message then.

#include <cstdint>

#include "display/display_segments.h"

class QPainter;

namespace kiv {

struct TextPlacement;

// The pens the regenerate driver's shading state asks for.
SegmentOptions CurrentSegmentOptions();

// The visible lines antialiased: the objects without faces first, the faced
// ones on top.
bool DrawDisplayList32(QPainter& painter, int32_t width, int32_t height);
// The hidden lines, dashed 1 mm on, 1 mm off at the device's resolution, a
// little transparent.
bool DrawHiddenLines32(QPainter& painter, int32_t width, int32_t height);
// Both: the hidden lines when they are shown dotted.
bool DrawScene(QPainter& painter, int32_t width, int32_t height);
// The visible lines of faced objects as closed one-pixel borders without
// antialiasing, in the pen width of CurrentLineWidth: what a flood fill stops at.
bool DrawDisplayListOnCanvas(QPainter& painter, int32_t width, int32_t height);

// With the mapping of the last fitted drawing.
void DrawCoordinateAxes(QPainter& painter);
void DrawTextObjects(QPainter& painter);

// A text with its top-left corner at the placement's pixel.
void DrawPlacedText(QPainter& painter, const TextPlacement& placement);
// The same with letters so many pixels high, whatever the placement's size.
void DrawPlacedText(QPainter& painter, const TextPlacement& placement, int pixelSize);

}  // namespace kiv
