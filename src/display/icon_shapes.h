#pragma once
// A tool icon or dialog sketch as a list of drawing steps on its own pixel
// grid (y grows downwards), so that it can be drawn at any device pixel ratio.
// Canvas steps are plain whole-pixel strokes; smooth steps are the thin
// antialiased lines of the drawing area, between unrounded points.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kiv {

struct IconRgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const IconRgb&) const = default;
};

namespace icon_colours {
inline constexpr IconRgb Black{0, 0, 0};
inline constexpr IconRgb White{255, 255, 255};
inline constexpr IconRgb Red{255, 0, 0};
inline constexpr IconRgb Blue{0, 0, 255};
inline constexpr IconRgb Green{0, 128, 0};
inline constexpr IconRgb Magenta{255, 0, 255};
inline constexpr IconRgb Grey{127, 127, 127};
inline constexpr IconRgb DarkGrey{57, 57, 57};
inline constexpr IconRgb LightBlue{174, 174, 255};
inline constexpr IconRgb PaleBlue{203, 203, 255};
inline constexpr IconRgb LightRed{255, 185, 185};
inline constexpr IconRgb Background{214, 208, 196};  // IconBackgroundColour at start
}  // namespace icon_colours

struct IconPoint {
    double x = 0, y = 0;
    bool operator==(const IconPoint&) const = default;
};

enum class IconStepKind {
    Polyline,  // points in order; closed figures repeat the first point
    Ellipse,   // points[0] the centre, points[1] the radii
    Fill,      // flood fill from points[0] over the seed's colour
    Text,      // points[0] the top left of the text
};

struct IconStep {
    IconStepKind kind = IconStepKind::Polyline;
    std::vector<IconPoint> points;
    IconRgb colour;
    double width = 1;
    bool smooth = false;
    std::string text;
    int fontHeight = 0;
};

struct IconShape {
    int width = 32, height = 32;
    IconRgb background = icon_colours::Background;
    std::vector<IconStep> steps;
};

// Builds a shape with the icon primitives; the pen colour and width hold
// until changed.
class IconSketch {
public:
    explicit IconSketch(int width = 32, int height = 32, IconRgb background = icon_colours::Background);
    explicit IconSketch(IconShape shape) : shape_(std::move(shape)) {}

    IconSketch& Background(IconRgb colour);

    IconSketch& Pen(IconRgb colour, double width = 1);
    IconSketch& Frame(IconRgb colour = icon_colours::Grey);  // along the image border

    IconSketch& FillIconArea(int x, int y, IconRgb fill);
    IconSketch& IconLine(int x1, int y1, int x2, int y2);
    IconSketch& IconPolyline(const std::vector<IconPoint>& points);
    IconSketch& IconEllipse(int cx, int cy, int rx, int ry);
    IconSketch& IconArc(int cx, int cy, int rx, int ry, double startDegrees, double endDegrees, int steps);
    IconSketch& IconQuad(IconPoint a, IconPoint b, IconPoint c, IconPoint d);
    IconSketch& IconBox(int left, int bottom, int width, int height, int depth);
    IconSketch& IconPointMarker(int x, int y);
    IconSketch& IconArrow(int x, int y, int length, int labelX = 0, int labelY = 0, const std::string& label = {});
    IconSketch& IconText(int x, int y, int fontHeight, const std::string& text);

    IconSketch& DrawLine32(double x1, double y1, double x2, double y2);
    IconSketch& DrawArc32(double cx, double cy, double rx, double ry, double startDegrees, double endDegrees,
                          int steps);
    IconSketch& DrawQuad32(IconPoint a, IconPoint b, IconPoint c, IconPoint d);
    IconSketch& DrawRect32(double x1, double y1, double x2, double y2);
    IconSketch& DrawThickRect32(double x1, double y1, double x2, double y2, double width);
    IconSketch& DrawPointMarker32(double x, double y);
    // Thin smooth dashes, dash and space in multiples of unit pixels.
    IconSketch& DrawDashedLine32(double x1, double y1, double x2, double y2, double unit, double dash, double space);

    const IconShape& Shape() const { return shape_; }
    IconShape Take() { return std::move(shape_); }

private:
    IconStep& Add(IconStepKind kind, bool smooth);

    IconShape shape_;
    IconRgb colour_ = icon_colours::Black;
    double width_ = 1;
};

// The points of IconArc: steps + 1 points x = cx + Round(rx cos t),
// y = cy + Round(ry sin t) with t in equal steps from start to end (degrees).
std::vector<IconPoint> IconArcPoints(int cx, int cy, int rx, int ry, double startDegrees, double endDegrees,
                                     int steps);
// The same curve without rounding.
std::vector<IconPoint> ArcPoints(double cx, double cy, double rx, double ry, double startDegrees, double endDegrees,
                                 int steps);

// Screen pixels per millimetre of the dashes in the icons (96 pixels per inch).
inline constexpr double IconPixelsPerMillimetre = 96.0 / 25.4;

}  // namespace kiv
