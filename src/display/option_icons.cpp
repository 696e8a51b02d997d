/*
 * Draws the option icons as lists of steps: a cube for the hidden-line modes, a cone for the
 * outline modes and a tripod for the axes. Each builder sets up an IconSketch, draws the frame,
 * adds its strokes with fixed coordinates and takes the shape out at the end. The axes functions
 * translate between option index, picture kind and AxesMode, and their number ranges have to stay
 * in step.
 */
#include "display/option_icons.h"

#include <array>
#include <cmath>

#include "core/preferences.h"

namespace kiv {

namespace {

using namespace icon_colours;

// The dashes of hidden edges: 0.75 mm dash, 0.5 mm space.
constexpr double HiddenDash = 0.75, HiddenSpace = 0.5;

void Cube(IconSketch& s) {
    s.Pen(Black);
    s.DrawRect32(5, 12, 20, 27);
    s.DrawQuad32({5, 12}, {12, 5}, {27, 5}, {20, 12});
    s.DrawQuad32({20, 27}, {27, 20}, {27, 5}, {20, 12});
}

constexpr std::array<IconPoint, 3> HiddenEdgeEnds{IconPoint{27, 20}, IconPoint{12, 5}, IconPoint{5, 27}};
// The back face is the front one moved by (7, -7), so the front corner (5, 27) gives (12, 20). The
// three ends above are its neighbours in the cube.
constexpr IconPoint HiddenCorner{12, 20};

void ArrowHead(IconSketch& s, IconPoint from, IconPoint tip) {
    const double dx = tip.x - from.x, dy = tip.y - from.y, length = std::hypot(dx, dy);
    if (length == 0) return;
    const double ux = dx / length, uy = dy / length;
    // Turns the reversed direction by 0.45 radians to either side. An arrow from (0, 0) to (10, 0)
    // gets barbs ending near (5.5, 2.2) and (5.5, -2.2).
    for (double side : {-1.0, 1.0}) {
        const double c = std::cos(0.45), sn = side * std::sin(0.45);
        const double bx = -(ux * c - uy * sn), by = -(ux * sn + uy * c);
        s.DrawLine32(tip.x, tip.y, tip.x + 5 * bx, tip.y + 5 * by);
    }
}

constexpr IconPoint AxesOrigin{12, 20}, ZEnd{12, 4}, YEnd{28, 20}, XEnd{4, 28};

void DrawAxesTripod(IconSketch& s) {
    s.DrawLine32(AxesOrigin.x, AxesOrigin.y, ZEnd.x, ZEnd.y);
    s.DrawLine32(AxesOrigin.x, AxesOrigin.y, YEnd.x, YEnd.y);
    s.DrawLine32(AxesOrigin.x, AxesOrigin.y, XEnd.x, XEnd.y);
}

void DrawAxisArrow(IconSketch& s) { ArrowHead(s, AxesOrigin, XEnd); }

void DrawAxisLabels(IconSketch& s) {
    s.IconText(2, 16, 10, "x");
    s.IconText(28, 20, 10, "y");
    s.IconText(15, 1, 10, "z");
}

// The x axis runs by (-8, 8) from the origin, so the far corners of the planes that contain it use
// the same shift.
void DrawCoordinatePlanes(IconSketch& s) {
    s.DrawQuad32(AxesOrigin, YEnd, {YEnd.x - 8, YEnd.y + 8}, XEnd);
    s.DrawQuad32(AxesOrigin, YEnd, {YEnd.x, ZEnd.y}, ZEnd);
    s.DrawQuad32(AxesOrigin, ZEnd, {ZEnd.x - 8, ZEnd.y + 8}, XEnd);
}

}  // namespace

IconShape HiddenLineModeIcon(int32_t hiddenLineMode, IconRgb background, int width, int height) {
    // Width and height change the canvas alone; the figure keeps its coordinates.
    IconSketch s(width, height, background);
    s.Frame();
    Cube(s);
    // Mode 3 matches neither branch, so the cube stays without its three rear edges.
    for (const IconPoint& end : HiddenEdgeEnds) {
        if (hiddenLineMode == -1) {
            s.Pen(Black).DrawLine32(HiddenCorner.x, HiddenCorner.y, end.x, end.y);
        } else if (hiddenLineMode == 2) {
            s.Pen(Grey).DrawDashedLine32(HiddenCorner.x, HiddenCorner.y, end.x, end.y, IconPixelsPerMillimetre,
                                         HiddenDash, HiddenSpace);
        }
    }
    return s.Take();
}

IconShape OutlineModeIcon(int32_t hiddenLineMode, IconRgb background, int width, int height) {
    // The base circle is seen obliquely: a radius of 10 across, 4 in depth.
    constexpr double cx = 15, cy = 23, rx = 10, ry = 4;
    IconSketch s(width, height, background);
    s.Frame();
    if (hiddenLineMode == -1) {
        s.Pen(DarkGrey).DrawArc32(cx, cy, rx, ry, 0, 360, 36);
    } else {
        // With y downwards, going from 200 to -20 degrees passes 90, the lowest point, and so
        // draws the near side of the base.
        s.Pen(DarkGrey).DrawArc32(cx, cy, rx, ry, 200, -20, 22);
        if (hiddenLineMode == 2) {
            s.Pen(Grey);
            // Four dashes of 18 degrees, 32 apart, fill the far side left open between 200 and 340
            // degrees.
            for (double start : {212.0, 244.0, 276.0, 308.0}) s.DrawArc32(cx, cy, rx, ry, start, start + 18, 3);
        }
    }
    s.Pen(Red).DrawLine32(15, 3, cx - rx, cy).DrawLine32(15, 3, cx + rx, cy);
    return s.Take();
}

int AxesIconKind(int optionIndex) {
    if (optionIndex >= 0 && optionIndex <= 3) return optionIndex + 1;
    return optionIndex == 13 ? 5 : 0;
}

// Mode 0 sits at index 13 and the others one below their mode. Mode 2 gives index 1, AxesIconKind
// turns that into kind 2, and AxesModeForIconKind leads back to mode 2.
int AxesOptionIndex(int32_t axesMode) { return axesMode == 0 ? 13 : axesMode - 1; }

int32_t AxesModeForIconKind(int kind, int32_t axesMode) {
    if (kind == 0) return axesMode;
    return kind == 5 ? 0 : kind;
}

IconShape AxesOptionIcon(int optionIndex, IconRgb penColour) {
    IconSketch s(36, 36);
    s.Frame();
    s.Pen(penColour);
    switch (AxesIconKind(optionIndex)) {
    case 1: DrawAxesTripod(s); DrawAxisArrow(s); break;
    case 2: DrawAxesTripod(s); DrawAxisLabels(s); break;
    case 3: DrawAxesTripod(s); DrawAxisArrow(s); DrawCoordinatePlanes(s); break;
    case 4: DrawAxesTripod(s); DrawCoordinatePlanes(s); DrawAxisLabels(s); break;
    case 5: s.IconText(2, 8, 11, prefs().CurrentLanguage == 0 ? "WCS" : "WKS"); break;  // the world system
    default: break;
    }
    return s.Take();
}

}  // namespace kiv
