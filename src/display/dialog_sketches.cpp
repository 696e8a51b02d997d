/*
 * Draws two small sketches of coordinate axes, one for a view direction and one for axis angles,
 * onto a canvas of fixed size and hands each back as a shape. Points are pixel positions with y
 * growing downwards. The pale angle sectors go first and the axes, rays and labels follow, because
 * later strokes cover earlier ones. The pen chosen last stays in force for the strokes after it,
 * so moving a drawing call past a Pen call changes its colour.
 */
#include "display/dialog_sketches.h"

#include <cmath>
#include <numbers>

namespace kiv {

namespace {

using namespace icon_colours;

constexpr double Degrees = 180 / std::numbers::pi;

// In degrees from the x direction towards growing y, so clockwise on the screen. From (60, 82) to
// (16, 124) it is atan2(42, -44), about 136; a point above the centre gives a negative angle.
double ScreenAngle(IconPoint from, IconPoint to) { return std::atan2(to.y - from.y, to.x - from.x) * Degrees; }

void SmoothLine(IconSketch& s, IconPoint a, IconPoint b) { s.DrawLine32(a.x, a.y, b.x, b.y); }

// Two strokes 7 pixels long run back from the tip, each 0.4 radians (about 23 degrees) off the
// shaft. Only the direction of from counts, not its distance.
void ArrowHead(IconSketch& s, IconPoint from, IconPoint tip) {
    const double a = std::atan2(tip.y - from.y, tip.x - from.x);
    for (double side : {-0.4, 0.4})
        s.DrawLine32(tip.x, tip.y, tip.x - 7 * std::cos(a + side), tip.y - 7 * std::sin(a + side));
}

// An angle sector between two rays from the centre: its border drawn on the
// canvas so that the fill cannot leak, then filled, then the arc drawn smooth
// in blue on top.
void AngleSector(IconSketch& s, IconPoint centre, double radius, double from, double to, IconRgb fill) {
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y), r = static_cast<int>(radius);
    const auto ends = IconArcPoints(cx, cy, r, r, from, to, 12);
    s.Pen(Blue).IconArc(cx, cy, r, r, from, to, 12);
    s.IconLine(cx, cy, static_cast<int>(ends.front().x), static_cast<int>(ends.front().y));
    s.IconLine(cx, cy, static_cast<int>(ends.back().x), static_cast<int>(ends.back().y));
    // The fill starts on the bisector at 0.6 of the radius, well clear of both the arc and the
    // rays. This holds while from is less than to on one continuous scale; angles that wrapped
    // past 180 would put the start outside the sector.
    const double middle = (from + to) / 2 / Degrees;
    s.FillIconArea(static_cast<int>(cx + 0.6 * r * std::cos(middle)), static_cast<int>(cy + 0.6 * r * std::sin(middle)),
                   fill);
    s.DrawArc32(cx, cy, r, r, from, to, 24);
}

}  // namespace

IconShape ViewDirectionSketch(char letter, IconRgb background) {
    const IconPoint origin{60, 82}, zEnd{60, 8}, yEnd{136, 82}, xEnd{16, 124};
    const IconPoint plan{118, 112}, ray{118, 36};  // s' and s
    IconSketch s(SketchWidth, SketchHeight, background);
    const double xAngle = ScreenAngle(origin, xEnd), planAngle = ScreenAngle(origin, plan),
                 rayAngle = ScreenAngle(origin, ray);
    AngleSector(s, origin, 30, planAngle, xAngle, PaleBlue);
    AngleSector(s, origin, 44, rayAngle, planAngle, LightBlue);
    s.Pen(Black);
    SmoothLine(s, origin, zEnd);
    SmoothLine(s, origin, yEnd);
    SmoothLine(s, origin, xEnd);
    for (const IconPoint& end : {zEnd, yEnd, xEnd}) ArrowHead(s, origin, end);


    s.Pen(Red);
    SmoothLine(s, origin, plan);
    SmoothLine(s, origin, ray);
    ArrowHead(s, origin, ray);
    s.Pen(Grey).DrawDashedLine32(ray.x, ray.y, plan.x, plan.y, IconPixelsPerMillimetre, 0.75, 0.5);

    s.Pen(Grey).IconText(4, 106, 12, "||x").IconText(122, 84, 12, "||y").IconText(64, 2, 12, "||z");
    s.Pen(Red).IconText(122, 108, 12, "s'").IconText(122, 28, 12, "s");
    s.Pen(Black).IconText(50, 96, 12, "L").IconText(104, 58, 12, "B");
    // Other letters than 'Z' leave the sketch without the two markers.
    if (letter == 'Z') {
        s.Pen(Black).IconPointMarker(static_cast<int>(ray.x), static_cast<int>(ray.y)).IconText(130, 36, 12, "Z");
        s.IconPointMarker(static_cast<int>(origin.x), static_cast<int>(origin.y)).IconText(44, 70, 12, "H");
    }
    return s.Take();
}

IconShape AxisAnglesSketch(IconRgb background) {
    const IconPoint origin{72, 64}, zEnd{72, 6}, xEnd{14, 104}, yEnd{130, 96};
    IconSketch s(SketchWidth, SketchHeight, background);
    // The sectors are measured from the horizontal through the origin, hence the fixed ends 180 on
    // the left and 0 on the right.
    AngleSector(s, origin, 34, ScreenAngle(origin, xEnd), 180, PaleBlue);
    AngleSector(s, origin, 40, 0, ScreenAngle(origin, yEnd), LightBlue);
    s.Pen(Grey).IconLine(4, 64, 140, 64);
    s.Pen(Black);
    for (const IconPoint& end : {zEnd, xEnd, yEnd}) {
        SmoothLine(s, origin, end);
        ArrowHead(s, origin, end);
    }
    s.Pen(Grey).IconText(4, 108, 12, "xn").IconText(118, 100, 12, "yn").IconText(78, 2, 12, "zn");
    s.Pen(Blue).IconText(26, 44, 14, "+").IconText(114, 44, 14, "-");
    return s.Take();
}

}  // namespace kiv
