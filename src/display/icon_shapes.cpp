/*
 * Records an icon as a list of steps and paints nothing itself. The drawing calls end in Add,
 * which appends a step in the current pen colour, and they return the sketch so that calls can be
 * chained. The Icon calls take whole pixel positions for the most part and use the pen's width;
 * the calls ending in 32 take fractional positions, are marked smooth and start from width 1. Y
 * grows downwards, so a box's top is its bottom minus its height.
 */
#include "display/icon_shapes.h"

#include <cmath>
#include <numbers>

#include "display/dashed_lines.h"

namespace kiv {

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

// The arc is computed around 0, 0 and the centre added after rounding, so its shape is the same
// wherever it lies. With ties going to even, an offset of 2.5 always becomes 2; rounded together
// with a centre of 3, 5.5 would become 6, an offset of 3.
std::vector<IconPoint> IconArcPoints(int cx, int cy, int rx, int ry, double startDegrees, double endDegrees,
                                     int steps) {
    std::vector<IconPoint> points;
    for (const IconPoint& p : ArcPoints(0, 0, rx, ry, startDegrees, endDegrees, steps))
        points.push_back({cx + std::nearbyint(p.x), cy + std::nearbyint(p.y)});
    return points;
}

std::vector<IconPoint> ArcPoints(double cx, double cy, double rx, double ry, double startDegrees, double endDegrees,
                                 int steps) {
    std::vector<IconPoint> points;
    if (steps < 1) return points;
    // Both ends are included, giving steps + 1 points: 0 to 90 degrees in 2 steps gives 0, 45 and
    // 90. An end below the start runs the other way round.
    for (int i = 0; i <= steps; ++i) {
        const double t = Radians(startDegrees + (endDegrees - startDegrees) * i / steps);
        points.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return points;
}

IconSketch::IconSketch(int width, int height, IconRgb background) {
    shape_.width = width;
    shape_.height = height;
    shape_.background = background;
}

IconSketch& IconSketch::Background(IconRgb colour) {
    shape_.background = colour;
    return *this;
}

// The returned reference is for filling in the step at once; a further Add may move the steps and
// leave it dangling. A smooth step ignores the pen's width but takes its colour.
IconStep& IconSketch::Add(IconStepKind kind, bool smooth) {
    IconStep& step = shape_.steps.emplace_back();
    step.kind = kind;
    step.colour = colour_;
    step.width = smooth ? 1 : width_;
    step.smooth = smooth;
    return step;
}

IconSketch& IconSketch::Pen(IconRgb colour, double width) {
    colour_ = colour;
    width_ = width;
    return *this;
}

IconSketch& IconSketch::Frame(IconRgb colour) {
    const IconRgb keptColour = colour_;
    const double keptWidth = width_;
    Pen(colour, 1);
    // The last pixel column and row are one less than the size: a 16 by 16 icon is framed from 0
    // to 15.
    const int r = shape_.width - 1, b = shape_.height - 1;
    IconPolyline({{0, 0}, {static_cast<double>(r), 0}, {static_cast<double>(r), static_cast<double>(b)},
                  {0, static_cast<double>(b)}, {0, 0}});
    return Pen(keptColour, keptWidth);
}

IconSketch& IconSketch::FillIconArea(int x, int y, IconRgb fill) {
    IconStep& step = Add(IconStepKind::Fill, false);
    step.points = {{static_cast<double>(x), static_cast<double>(y)}};
    // Replaces the pen colour that Add has put in; the pen itself stays as it was.
    step.colour = fill;
    return *this;
}

IconSketch& IconSketch::IconLine(int x1, int y1, int x2, int y2) {
    return IconPolyline({{static_cast<double>(x1), static_cast<double>(y1)},
                         {static_cast<double>(x2), static_cast<double>(y2)}});
}

IconSketch& IconSketch::IconPolyline(const std::vector<IconPoint>& points) {
    // Fewer than two points add no step, so an arc with steps below 1 leaves the sketch unchanged.
    if (points.size() >= 2) Add(IconStepKind::Polyline, false).points = points;
    return *this;
}

IconSketch& IconSketch::IconEllipse(int cx, int cy, int rx, int ry) {
    // The second point holds the two radii, not a position.
    Add(IconStepKind::Ellipse, false).points = {{static_cast<double>(cx), static_cast<double>(cy)},
                                                {static_cast<double>(rx), static_cast<double>(ry)}};
    return *this;
}

IconSketch& IconSketch::IconArc(int cx, int cy, int rx, int ry, double startDegrees, double endDegrees, int steps) {
    return IconPolyline(IconArcPoints(cx, cy, rx, ry, startDegrees, endDegrees, steps));
}

IconSketch& IconSketch::IconQuad(IconPoint a, IconPoint b, IconPoint c, IconPoint d) {
    return IconPolyline({a, b, c, d, a});
}

// Draws the front, the top and the right side, with the back shifted right and up by depth. Left
// 2, bottom 14, width 8, height 6 and depth 3 put the front between (2, 14) and (10, 8) and the
// top's rear edge from (5, 5) to (13, 5).
IconSketch& IconSketch::IconBox(int left, int bottom, int width, int height, int depth) {
    const double l = left, b = bottom, r = left + width, t = bottom - height;
    IconQuad({l, b}, {r, b}, {r, t}, {l, t});
    IconQuad({l, t}, {l + depth, t - depth}, {r + depth, t - depth}, {r, t});
    return IconQuad({r, b}, {r + depth, b - depth}, {r + depth, t - depth}, {r, t});
}

IconSketch& IconSketch::IconPointMarker(int x, int y) {
    const double keptWidth = width_;
    // Only the width is changed for the star's four strokes, so the marker keeps the pen's colour.
    width_ = 1;
    IconLine(x - 2, y - 2, x + 2, y + 2);
    IconLine(x - 2, y + 2, x + 2, y - 2);
    IconLine(x - 2, y, x + 2, y);
    IconLine(x, y - 2, x, y + 2);
    width_ = keptWidth;
    return *this;
}

IconSketch& IconSketch::IconArrow(int x, int y, int length, int labelX, int labelY, const std::string& label) {
    const int tip = x + length;
    // The head's strokes run back towards the start: from x 2 with length 10 the tip is at 12 and
    // they end at 8; from x 12 with length -10 the tip is at 2 and they end at 6.
    const int back = length < 0 ? tip + 4 : tip - 4;
    IconLine(x, y, tip, y);
    IconLine(tip, y, back, y - 4);
    IconLine(tip, y, back, y + 4);
    if (!label.empty()) IconText(labelX, labelY, 12, label);
    return *this;
}

IconSketch& IconSketch::IconText(int x, int y, int fontHeight, const std::string& text) {
    IconStep& step = Add(IconStepKind::Text, false);
    step.points = {{static_cast<double>(x), static_cast<double>(y)}};
    step.text = text;
    step.fontHeight = fontHeight;
    return *this;
}

IconSketch& IconSketch::DrawLine32(double x1, double y1, double x2, double y2) {
    Add(IconStepKind::Polyline, true).points = {{x1, y1}, {x2, y2}};
    return *this;
}

// Keeps the fractional points of ArcPoints, where IconArc rounds them to whole pixels.
IconSketch& IconSketch::DrawArc32(double cx, double cy, double rx, double ry, double startDegrees, double endDegrees,
                                  int steps) {
    std::vector<IconPoint> points = ArcPoints(cx, cy, rx, ry, startDegrees, endDegrees, steps);
    if (points.size() >= 2) Add(IconStepKind::Polyline, true).points = std::move(points);
    return *this;
}

IconSketch& IconSketch::DrawQuad32(IconPoint a, IconPoint b, IconPoint c, IconPoint d) {
    Add(IconStepKind::Polyline, true).points = {a, b, c, d, a};
    return *this;
}

IconSketch& IconSketch::DrawRect32(double x1, double y1, double x2, double y2) {
    return DrawQuad32({x1, y1}, {x2, y1}, {x2, y2}, {x1, y2});
}

IconSketch& IconSketch::DrawThickRect32(double x1, double y1, double x2, double y2, double width) {
    IconStep& step = Add(IconStepKind::Polyline, true);
    step.points = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    // Set after Add, which gives every smooth step width 1. The pen's own width is neither used
    // nor changed.
    step.width = width;
    return *this;
}

IconSketch& IconSketch::DrawPointMarker32(double x, double y) {
    DrawLine32(x - 2, y - 2, x + 2, y + 2);
    DrawLine32(x - 2, y + 2, x + 2, y - 2);
    DrawLine32(x - 2, y, x + 2, y);
    return DrawLine32(x, y - 2, x, y + 2);
}

IconSketch& IconSketch::DrawDashedLine32(double x1, double y1, double x2, double y2, double unit, double dash,
                                         double space) {
    const DashedLine line = DashedLinePieces({x1, y1}, {x2, y2}, unit, dash, space);
    // Each piece becomes a step of its own, as a single polyline would also draw the gaps.
    for (const auto& [a, b] : line.pieces)
        DrawLine32(static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x),
                   static_cast<double>(b.y));
    return *this;
}

}  // namespace kiv
