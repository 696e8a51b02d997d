#pragma once
// The display list as device segments with their pens, in the order the
// drawing area draws them. The painter only strokes what comes out of here.
// Each routine first fits the frame into the device (FitDrawingToDevice) and
// gives nothing when the list is empty or the zoomed device overflows.

#include <cstdint>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct DeviceSegment {
    Vector2 from, to;       // device pixels
    int32_t colour = 0;     // RGB to draw with
    int32_t lineWidth = 1;  // 1 to 5
    uint8_t style = 0;      // as stored in the display list
    bool thick = false;     // a band of ThickLineWidths[lineWidth] instead of a thin line
};

// The drawing's shading state, which decides pens and colours.
struct SegmentOptions {
    bool shadingRequested = false;
    bool faceColoursChanged = false;
    int32_t drawingColour = 0;  // RGB of the plain-canvas borders while shading
};

// Visible lines, antialiased, unrounded: first the objects without faces, then
// the faced ones on top.
std::vector<DeviceSegment> VisibleDisplaySegments(int32_t width, int32_t height, const SegmentOptions& options);

// A visible line as the screen gets it: pixels need no more than double.
struct DeviceLine {
    double x1, y1, x2, y2;
    int32_t colour;
    int32_t lineWidth;
    bool thick;
};

// The same lines mapped in double, the face-less objects' and the faced ones'
// apart, each in list order. The vectors are cleared first; their memory is
// the caller's to keep from one drawing to the next. False when nothing could
// be fitted.
struct VisibleLines {
    std::vector<DeviceLine> faceless, faced;
};
bool GatherVisibleLines(int32_t width, int32_t height, const SegmentOptions& options, VisibleLines& lines);
// Hidden lines, to be dashed with 1 mm dashes and spaces; unrounded.
std::vector<DeviceSegment> HiddenDisplaySegments(int32_t width, int32_t height, const SegmentOptions& options);
// The visible lines of faced objects on a plain canvas at whole pixels: the
// closed borders a flood fill stops at (the end pixel of each is set too).
std::vector<DeviceSegment> CanvasBorderSegments(int32_t width, int32_t height, const SegmentOptions& options);

}  // namespace kiv
