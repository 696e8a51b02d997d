/*
 * Looks up tool icons by name and holds the drawing pieces they share. The first lookup builds a
 * table of drawers from the groups of icons; PanelIconShape then starts a framed sketch, hands it
 * to the drawer found and takes the finished shape. The shared pieces draw with the pen of the
 * sketch, which some of them change and leave changed for the strokes that follow.
 */
#include "display/panel_icons.h"

#include "display/panel_icon_parts.h"

namespace kiv {

namespace {

// Built on the first call and constant afterwards, so iterators from separate calls belong to the
// same map and can be compared.
const icon_parts::IconTable& Table() {
    static const icon_parts::IconTable table = [] {
        icon_parts::IconTable t;
        icon_parts::AddFigureIcons(t);
        icon_parts::AddSurfaceIcons(t);
        icon_parts::AddOperationIcons(t);
        icon_parts::AddObjectIcons(t);
        icon_parts::AddProjectIcons(t);
        icon_parts::AddConstructionIcons(t);
        return t;
    }();
    return table;
}

}  // namespace

std::optional<IconShape> PanelIconShape(const std::string& name, bool english) {
    const auto it = Table().find(name);
    if (it == Table().end()) return std::nullopt;
    IconSketch sketch;
    sketch.Frame();
    // The drawer gets the sketch by reference and may replace it whole, frame included, as the
    // edge-display icons do.
    it->second(sketch, english);
    return sketch.Take();
}

std::vector<std::string> PanelIconNames() {
    std::vector<std::string> names;
    for (const auto& [name, drawer] : Table()) names.push_back(name);
    return names;
}

void DrawObjectPanelIcon1(IconSketch& s) {
    using namespace icon_colours;
    s.Pen(Black);
    icon_parts::FilledPolygon(s, {{5, 25}, {17, 25}, {25, 17}, {13, 17}}, {15, 21}, Grey);
    s.IconLine(5, 25, 5, 10).IconLine(17, 25, 17, 10);
    // From 180 to 360 degrees the arc bulges upwards, as y grows downwards, and joins the tops of
    // the two uprights at x = 5 and x = 17.
    s.IconArc(11, 10, 6, 3, 180, 360, 8);
}

void DrawObjectPanelIcon2(IconSketch& s) {
    using namespace icon_colours;
    s.Pen(Black);
    icon_parts::FilledPolygon(s, {{10, 12}, {22, 12}, {28, 6}, {16, 6}}, {19, 9}, Grey);
    icon_parts::FilledPolygon(s, {{7, 18}, {19, 18}, {25, 12}, {13, 12}}, {16, 15}, LightBlue);
    icon_parts::FilledPolygon(s, {{4, 24}, {16, 24}, {22, 18}, {10, 18}}, {13, 21}, LightRed);
}

void DrawProjectPanelIcon(IconSketch& s) {
    using namespace icon_colours;
    s.Pen(Blue).IconEllipse(10, 8, 5, 5);
    s.Pen(Black).IconPolyline({{14, 14}, {18, 8}, {21, 12}, {24, 5}, {28, 10}});
    s.IconPolyline({{4, 17}, {9, 14}, {13, 17}, {18, 14}});
}

namespace icon_parts {

using namespace icon_colours;

void ReferenceAxes(IconSketch& s, int x, int y) {
    s.Pen(Black);
    s.IconLine(x, y, x + 9, y).IconLine(x + 9, y, x + 7, y - 2).IconLine(x + 9, y, x + 7, y + 2);
    s.IconLine(x, y, x, y - 9).IconLine(x, y - 9, x - 2, y - 7).IconLine(x, y - 9, x + 2, y - 7);
}

// The corners must not be empty, since the first is repeated to close the figure. The outline has
// to come before the fill, which spreads from the seed and needs a border to stop it; the seed
// must lie inside.
void FilledPolygon(IconSketch& s, const std::vector<IconPoint>& corners, IconPoint seed, IconRgb fill) {
    std::vector<IconPoint> closed = corners;
    closed.push_back(corners.front());
    s.IconPolyline(closed);
    s.FillIconArea(static_cast<int>(seed.x), static_cast<int>(seed.y), fill);
}

// The seeds assume a depth running right and up. For left 4, bottom 26, width 14, height 10 and
// depth 6 they are (11, 21) in front, (14, 13) on top and (21, 18) at the side.
void FilledBox(IconSketch& s, IconRgb edge, IconRgb face, int left, int bottom, int width, int height, int depth) {
    s.Pen(edge).IconBox(left, bottom, width, height, depth);
    const int top = bottom - height;
    s.FillIconArea(left + width / 2, bottom - height / 2, face);
    s.FillIconArea(left + width / 2 + depth / 2, top - depth / 2, face);
    s.FillIconArea(left + width + depth / 2, bottom - height / 2 - depth / 2, face);
}

void GroupSymbol(IconSketch& s, bool both) {
    s.Pen(Black).IconQuad({4, 4}, {14, 4}, {14, 14}, {4, 14});
    if (both) s.IconQuad({10, 10}, {20, 10}, {20, 20}, {10, 20});
}

void Cross(IconSketch& s, int x1, int y1, int x2, int y2) {
    // The pen goes back to black at width 1, so callers must set their own colour again.
    s.Pen(Red, 2).IconLine(x1, y1, x2, y2).IconLine(x1, y2, x2, y1).Pen(Black);
}

// dy is subtracted because y grows downwards: Plane(s, 2, 24, 19, 8, 9) has the corners (2, 24),
// (21, 24), (29, 15) and (10, 15).
void Plane(IconSketch& s, int left, int bottom, int width, int dx, int dy) {
    s.IconQuad({static_cast<double>(left), static_cast<double>(bottom)},
               {static_cast<double>(left + width), static_cast<double>(bottom)},
               {static_cast<double>(left + width + dx), static_cast<double>(bottom - dy)},
               {static_cast<double>(left + dx), static_cast<double>(bottom - dy)});
}

// Both ends are included, so 16 steps from 4 to 28 give 17 points 1.5 apart. steps must be at
// least 1.
std::vector<IconPoint> Sampled(const std::function<IconPoint(double)>& curve, double t0, double t1, int steps) {
    std::vector<IconPoint> points;
    for (int i = 0; i <= steps; ++i) points.push_back(curve(t0 + (t1 - t0) * i / steps));
    return points;
}

}  // namespace icon_parts

}  // namespace kiv
