#pragma once
// Pieces that many tool icons share, and the table the icon files fill.

#include <functional>
#include <map>
#include <string>

#include "display/icon_shapes.h"

namespace kiv::icon_parts {

using IconDrawer = std::function<void(IconSketch&, bool english)>;
using IconTable = std::map<std::string, IconDrawer>;

void AddFigureIcons(IconTable& table);
void AddSurfaceIcons(IconTable& table);
void AddOperationIcons(IconTable& table);
void AddObjectIcons(IconTable& table);
void AddProjectIcons(IconTable& table);
void AddConstructionIcons(IconTable& table);

// Black x and y arrows from a figure's reference point.
void ReferenceAxes(IconSketch& s, int x, int y);
// A closed outline in the pen colour, filled from the seed.
void FilledPolygon(IconSketch& s, const std::vector<IconPoint>& corners, IconPoint seed, IconRgb fill);
// A box in oblique view, its three faces filled.
void FilledBox(IconSketch& s, IconRgb edge, IconRgb face, int left, int bottom, int width, int height, int depth);
// Two overlapping squares standing for a group.
void GroupSymbol(IconSketch& s, bool both = true);
// A red cross over the box from (x1, y1) to (x2, y2).
void Cross(IconSketch& s, int x1, int y1, int x2, int y2);
// A plane as a parallelogram: front-left corner, width, depth shift.
void Plane(IconSketch& s, int left, int bottom, int width, int dx, int dy);
// Points of a smooth curve y = f(x) or a parametric one, for polylines.
std::vector<IconPoint> Sampled(const std::function<IconPoint(double)>& curve, double t0, double t1, int steps);

}  // namespace kiv::icon_parts
