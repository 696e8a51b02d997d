// Constructions: the given elements black, the constructed result red.
#include <cmath>
#include <numbers>

#include "display/option_icons.h"
#include "display/panel_icon_parts.h"

namespace kiv::icon_parts {

namespace {

using namespace icon_colours;

constexpr double Pi = std::numbers::pi;

// As y grows downwards, 90 degrees is the lowest point of the circle and 270 the highest: centre
// (16, 16), radius 11 and 90 degrees give (16, 27).
IconPoint OnCircle(IconPoint c, double r, double degrees) {
    const double t = degrees * Pi / 180;
    return {c.x + r * std::cos(t), c.y + r * std::sin(t)};
}

void Line(IconSketch& s, IconPoint a, IconPoint b) { s.DrawLine32(a.x, a.y, b.x, b.y); }
// Markers take whole pixels, so a computed point is rounded to the nearest rather than cut off.
void Marker(IconSketch& s, IconPoint p) {
    s.IconPointMarker(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}
void Circle(IconSketch& s, IconPoint c, double r) { s.DrawArc32(c.x, c.y, r, r, 0, 360, 36); }

// The line through p in direction (dx, dy), reaching about length either way.
void LineThrough(IconSketch& s, IconPoint p, double dx, double dy, double length) {
    // The direction may have any length but not zero, as it is divided by n. Through (10, 10)
    // along (26, -10) with length 13, the line runs from about (-2.1, 14.7) to (22.1, 5.3).
    const double n = std::hypot(dx, dy);
    Line(s, {p.x - dx / n * length, p.y - dy / n * length}, {p.x + dx / n * length, p.y + dy / n * length});
}

// The curve that stands for a given curve: an arc bulging upwards.
constexpr IconPoint CurveCentre{16, 36};
constexpr double CurveRadius = 20;
// The highest point is (16, 16), on which the touching circles below rely. The ends lie near
// (-0.4, 24.5) and (32.4, 24.5), just past the sides of the icon. The pen is left black.
void GivenCurve(IconSketch& s) { s.Pen(Black).DrawArc32(CurveCentre.x, CurveCentre.y, CurveRadius, CurveRadius, 215, 325, 14); }

void IntersectionIcons(IconTable& t) {
    const auto curvesCrossing = [](IconSketch& s, bool) {
        // The centres are 24 apart and both radii are 13, so the arcs cross at y = 16, sqrt(169 -
        // 144) = 5 to either side of x = 16. The markers stand exactly there; moving an arc means
        // working them out again.
        s.Pen(Black).DrawArc32(16, 28, 13, 13, 190, 350, 14).DrawArc32(16, 4, 13, 13, 10, 170, 14);
        s.Pen(Red).IconPointMarker(11, 16).IconPointMarker(21, 16);
    };
    t["Iebxgerade"] = [](IconSketch& s, bool) {
        s.Pen(Black);
        Plane(s, 2, 24, 19, 8, 9);
        s.DrawLine32(9, 3, 22, 29);
        s.Pen(Red, 2).IconPointMarker(15, 16);
    };
    t["Igxkurve"] = [](IconSketch& s, bool) {
        // The line lies 8 above the centre of the arc, so they meet sqrt(169 - 64) = 10.2 to
        // either side of x = 16, rounded to 6 and 26.
        s.Pen(Black).DrawArc32(16, 28, 13, 13, 190, 350, 14).DrawLine32(2, 20, 30, 20);
        s.Pen(Red).IconPointMarker(6, 20).IconPointMarker(26, 20);
    };
    t["Ikurvexk"] = curvesCrossing;
    t["Iebxeb"] = [](IconSketch& s, bool) {
        s.Pen(Black);
        Plane(s, 2, 26, 19, 8, 9);
        s.IconQuad({12, 3}, {20, 7}, {20, 29}, {12, 25});
        // The red line runs across the upright plane from its edge at x = 12 to the one at x = 20
        // and stays within the flat plane, so it reads as common to both.
        s.Pen(Red, 2).IconLine(12, 19, 20, 21);
    };
    t["trimmg1g2"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(16, 16, 28, 6).DrawLine32(16, 16, 28, 26);
        // The red halves continue the black ones through the crossing at (16, 16), so the two
        // lines change colour where they are cut.
        s.Pen(Red, 2).IconLine(4, 26, 16, 16).IconLine(16, 16, 4, 6);
    };
    t["Iebxkurve"] = [](IconSketch& s, bool) {
        s.Pen(Black);
        Plane(s, 2, 26, 19, 8, 9);
        s.DrawArc32(16, 30, 12, 24, 200, 340, 14);
        s.Pen(Red).IconPointMarker(6, 22).IconPointMarker(26, 22);
    };
    t["rund"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconLine(6, 3, 6, 18).IconLine(14, 26, 29, 26);
        // From 90 to 180 degrees the arc goes from (14, 26) to (6, 18), the inner ends of the two
        // black lines, and touches both there.
        s.Pen(Red, 2).IconArc(14, 18, 8, 8, 90, 180, 8);
    };
}

void LineIcons(IconTable& t) {
    t["IpargP"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(3, 27, 29, 17).IconPointMarker(10, 10);
        s.Pen(Red);
        // Parallel because (26, -10) is the direction of the black line from (3, 27) to (29, 17).
        LineThrough(s, {10, 10}, 26, -10, 13);
    };
    t["Iparabst"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(3, 27, 29, 17);
        s.Pen(Red).DrawLine32(3, 15, 29, 5);
        // Marks the distance between the lines; its ends lie on them to within a pixel.
        s.Pen(Grey).IconLine(15, 22, 12, 12);
    };
    t["Inormg"] = [](IconSketch& s, bool) {
        // The small polyline closes a 4-pixel square with the red line at x = 16 and the black one
        // at y = 22, the sign for a right angle.
        s.Pen(Black).DrawLine32(3, 22, 29, 22).IconPointMarker(16, 7).IconPolyline({{16, 18}, {20, 18}, {20, 22}});
        s.Pen(Red).DrawLine32(16, 3, 16, 29);
    };
    t["Iwink"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(3, 23, 29, 9).DrawLine32(3, 9, 29, 23);
        // The black lines cross at (16, 16) and mirror each other, so the level and the upright
        // line through that point are the two bisectors.
        s.Pen(Red).DrawLine32(3, 16, 29, 16).DrawLine32(16, 3, 16, 29);
    };
    t["Istrecks"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconLine(4, 20, 28, 20).IconPointMarker(4, 20).IconPointMarker(28, 20);
        // x = 16 is the middle between the end markers at 4 and 28.
        s.Pen(Red).DrawLine32(16, 3, 16, 29);
    };
    t["Inormalaufeb"] = [](IconSketch& s, bool) {
        s.Pen(Black);
        Plane(s, 2, 26, 19, 8, 9);
        s.IconPointMarker(15, 5);
        s.Pen(Red).DrawLine32(15, 3, 15, 29);
    };
    t["Igemein"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(3, 6, 29, 10).DrawLine32(3, 28, 29, 22);
        s.Pen(Red, 2).IconLine(15, 8, 15, 24);
    };
    t["Iaenddist"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconLine(4, 18, 17, 18).IconPointMarker(4, 18).IconPointMarker(17, 18);
        // The arrow above spans the same 10 pixels, from 17 to 27, by which the red piece
        // lengthens the segment.
        s.Pen(Red).IconLine(17, 18, 27, 18).IconPointMarker(27, 18).IconArrow(17, 10, 10);
    };
    t["Imerkm"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(4, 7, 28, 7).DrawDashedLine32(4, 16, 28, 16, IconPixelsPerMillimetre, 0.75, 0.5);
        s.Pen(Red, 2).IconLine(4, 25, 28, 25);
    };
}

void PlaneIcons(IconTable& t) {
    t["Ipareb"] = [](IconSketch& s, bool) {
        s.Pen(Black);
        Plane(s, 2, 28, 19, 8, 8);
        s.IconPointMarker(16, 8);
        s.Pen(Red);
        Plane(s, 2, 12, 19, 8, 8);
    };
    t["Iparebabst"] = [](IconSketch& s, bool) {
        s.Pen(Black);
        Plane(s, 2, 28, 19, 8, 8);
        s.Pen(Red);
        Plane(s, 2, 12, 19, 8, 8);
        // Joins the middles of the two planes, which lie 16 pixels apart in height.
        s.Pen(Grey).IconLine(15, 24, 15, 8);
    };
    t["InormebP"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(2, 18, 30, 18);
        s.Pen(Red).IconQuad({12, 4}, {20, 8}, {20, 28}, {12, 24});
        // The point comes after the red plane so that the plane's strokes do not run over it.
        s.Pen(Black).IconPointMarker(16, 18);
    };
    t["Inormebg"] = [](IconSketch& s, bool) {
        s.Pen(Black);
        Plane(s, 2, 27, 19, 8, 9);
        s.DrawLine32(6, 24, 25, 21);
        // The lower edge of the red plane takes the two ends of the given line, so the plane
        // stands on it.
        s.Pen(Red).IconQuad({6, 24}, {25, 21}, {25, 4}, {6, 7});
    };
    t["Isym"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconPointMarker(5, 17).IconPointMarker(27, 15);
        // The plane is centred at x = 16, halfway between the two points at 5 and 27.
        s.Pen(Red).IconQuad({13, 6}, {19, 2}, {19, 25}, {13, 29});
    };
}

void CircleIcons(IconTable& t) {
    t["Ikr3P"] = [](IconSketch& s, bool) {
        s.Pen(Red);
        Circle(s, {16, 16}, 11);
        s.Pen(Black);
        // Taking the points from the circle's own centre and radius keeps them on it; a changed
        // circle needs the same numbers here. They follow the circle so that black lies over red.
        for (double a : {200.0, 320.0, 90.0}) Marker(s, OnCircle({16, 16}, 11, a));
    };
    t["Ikrp1p2t"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(2, 27, 30, 27);
        s.Pen(Red);
        Circle(s, {16, 17}, 10);
        s.Pen(Black);
        for (double a : {200.0, 330.0}) Marker(s, OnCircle({16, 17}, 10, a));
    };
    t["Ikrt1t2p"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(2, 27, 30, 27).DrawLine32(4, 2, 4, 30);
        s.Pen(Red);
        // Centre and radius fit both lines: 14 - 10 = 4 is the upright one and 17 + 10 = 27 the
        // level one.
        Circle(s, {14, 17}, 10);
        s.Pen(Black);
        Marker(s, OnCircle({14, 17}, 10, 315));
    };
    t["Ikrt1t2t3"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(2, 28, 30, 28).DrawLine32(4.5, 31, 17.5, 2).DrawLine32(27.5, 31, 14.5, 2);
        s.Pen(Red);
        Circle(s, {16, 20.6}, 7.4);
    };
}

void TangentCircleIcons(IconTable& t) {
    t["Ikrp1p2k"] = [](IconSketch& s, bool) {
        GivenCurve(s);
        s.Pen(Red);
        // The lowest point, 9 + 7 = 16, is the top of the given curve, so the circle rests on it.
        Circle(s, {16, 9}, 7);
        s.Pen(Black);
        for (double a : {160.0, 20.0}) Marker(s, OnCircle({16, 9}, 7, a));
    };
    t["Ikrt1t2k"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(4, 2, 4, 30).DrawLine32(2, 4, 30, 4).DrawArc32(30, 30, 17.5, 17.5, 180, 270, 10);
        s.Pen(Red);
        // Touches both lines, as 12 - 8 = 4. The centres of circle and arc are 18 * sqrt(2) =
        // 25.46 apart, close to the radii's sum of 25.5, so it touches the arc as well.
        Circle(s, {12, 12}, 8);
    };
    t["IkrtPk"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawLine32(4, 2, 4, 30).DrawArc32(30, 30, 17.5, 17.5, 180, 270, 10);
        s.Pen(Red);
        Circle(s, {12, 12}, 8);
        s.Pen(Black).IconPointMarker(12, 4);
    };
    // The arcs reach inwards as far as x = 8 and x = 24, leaving room for a circle of radius 8
    // about x = 16. y must be the height of that circle's centre for it to touch both.
    const auto sideCurves = [](IconSketch& s, double y) {
        s.Pen(Black).DrawArc32(-2, y, 10, 10, -60, 60, 8).DrawArc32(34, y, 10, 10, 120, 240, 8);
    };
    // The capture has to be by value: the drawer stays in the table after this function and its
    // local sideCurves are gone.
    t["IKRpc1c2"] = [=](IconSketch& s, bool) {
        sideCurves(s, 16);
        s.Pen(Red);
        Circle(s, {16, 16}, 8);
        s.Pen(Black).IconPointMarker(16, 8);
    };
    t["IKrtc1c2"] = [=](IconSketch& s, bool) {
        sideCurves(s, 14);
        // The line at y = 6 meets the top of the circle, 14 - 8.
        s.Pen(Black).DrawLine32(2, 6, 30, 6);
        s.Pen(Red);
        Circle(s, {16, 14}, 8);
    };
    t["Ikc1c2c3"] = [=](IconSketch& s, bool) {
        sideCurves(s, 14);
        // The top of this third arc, 34 - 12 = 22, meets the bottom of the circle, 14 + 8.
        s.Pen(Black).DrawArc32(16, 34, 12, 12, 215, 325, 8);
        s.Pen(Red);
        Circle(s, {16, 14}, 8);
    };
}

void TangentIcons(IconTable& t) {
    const IconPoint c = CurveCentre;
    const double r = CurveRadius;
    t["ItanginP"] = [=](IconSketch& s, bool) {
        GivenCurve(s);
        const IconPoint p = OnCircle(c, r, 250);
        s.Pen(Red);
        // (-sin, cos) is at right angles to the radius at the same angle, hence the direction of
        // the tangent. The two 250s must match the one used for p.
        LineThrough(s, p, -std::sin(250 * Pi / 180), std::cos(250 * Pi / 180), 15);
        s.Pen(Black);
        Marker(s, p);
    };
    t["ItangausP"] = [=](IconSketch& s, bool) {
        GivenCurve(s);
        const IconPoint p{3, 5};
        const double d = std::hypot(c.x - p.x, c.y - p.y);
        // In the right-angled triangle of centre, point and touching point, the angle at the
        // centre has the cosine r / d. Here d is 33.6 and the offset 53.5 degrees, which puts the
        // touching point near (26.2, 18.8). p must lie outside the circle, or acos has no value.
        const double base = std::atan2(p.y - c.y, p.x - c.x) * 180 / Pi, offset = std::acos(r / d) * 180 / Pi;
        const IconPoint touch = OnCircle(c, r, base + offset);
        s.Pen(Red);
        // The factor 1.4 carries the line past the touching point, so that it is seen to touch
        // rather than end there.
        Line(s, p, {p.x + (touch.x - p.x) * 1.4, p.y + (touch.y - p.y) * 1.4});
        s.Pen(Black);
        Marker(s, p);
    };
    t["Itangparg"] = [=](IconSketch& s, bool) {
        GivenCurve(s);
        s.Pen(Black).DrawLine32(3, 9, 29, 3);
        // (6, 26) is normal to the black line's direction (26, -6). Going one radius from the
        // centre against it gives the touching point, about (11.5, 16.5).
        const double nx = 6, ny = 26, n = std::hypot(nx, ny);
        const IconPoint touch{c.x - r * nx / n, c.y - r * ny / n};
        s.Pen(Red);
        LineThrough(s, touch, 26, -6, 15);
    };
    t["Igemtang"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawArc32(9, 19, 6, 6, 0, 360, 24).DrawArc32(23, 19, 6, 6, 0, 360, 24);
        // Both circles have their top at 19 - 6 = 13, the height of the common tangent.
        s.Pen(Red).DrawLine32(2, 13, 30, 13);
    };
    t["INormaleinP"] = [=](IconSketch& s, bool) {
        GivenCurve(s);
        const IconPoint p = OnCircle(c, r, 250);
        s.Pen(Red);
        // A normal of a circle runs along its radius, so both ends lie at the angle of p, 12
        // outside the curve and 8 inside.
        Line(s, OnCircle(c, r + 12, 250), OnCircle(c, r - 8, 250));
        s.Pen(Black);
        Marker(s, p);
    };
    t["InormaleausP"] = [=](IconSketch& s, bool) {
        GivenCurve(s);
        // The given point lies 14 outside the curve; the line goes from it towards the centre and
        // ends 6 inside.
        const IconPoint p = OnCircle(c, r + 14, 290);
        s.Pen(Red);
        Line(s, p, OnCircle(c, r - 6, 290));
        s.Pen(Black);
        Marker(s, p);
    };
}

void ConicAndCurveIcons(IconTable& t) {
    t["Ipar14"] = [](IconSketch& s, bool) {
        const auto f = [](double x) { return IconPoint{x, 4 + (x - 16) * (x - 16) / 6.5}; };
        s.Pen(Red);
        const auto points = Sampled(f, 4, 28, 16);
        // Joined by single smooth lines, which keep the unrounded points; IconPolyline belongs to
        // the whole-pixel strokes.
        for (size_t i = 1; i < points.size(); ++i) Line(s, points[i - 1], points[i]);
        s.Pen(Black);
        for (double x : {6.0, 12.0, 20.0, 26.0}) Marker(s, f(x));
    };
    t["Ikgschn15"] = [](IconSketch& s, bool) {
        s.Pen(Red).DrawArc32(16, 16, 13, 8, 0, 360, 36);
        s.Pen(Black);
        for (double a : {20.0, 100.0, 170.0, 230.0, 300.0})
            Marker(s, {16 + 13 * std::cos(a * Pi / 180), 16 + 8 * std::sin(a * Pi / 180)});
    };
    t["Ipara"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawArc32(16, 34, 14, 14, 200, 340, 14);
        // Parallel arcs share their centre; the radii 14 and 22 keep them 8 apart.
        s.Pen(Red).DrawArc32(16, 34, 22, 22, 205, 335, 16);
    };
    t["Ievo"] = [](IconSketch& s, bool) {
        s.Pen(Black).DrawArc32(11, 19, 6, 6, 0, 360, 24);
        s.Pen(Red);
        // The involute of the black circle: at a = 0 it starts on the circle at (17, 19), and its
        // distance from the centre grows as 6 * sqrt(1 + a * a). Centre and radius repeat those of
        // the circle.
        const auto involute = Sampled([](double a) {
            return IconPoint{11 + 6 * (std::cos(a) + a * std::sin(a)), 19 + 6 * (std::sin(a) - a * std::cos(a))};
        }, 0, 2.7, 20);
        for (size_t i = 1; i < involute.size(); ++i) Line(s, involute[i - 1], involute[i]);
    };
    t["Ippoly"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconPolyline({{4, 28}, {10, 14}, {20, 20}, {28, 6}});
        s.Pen(Red).IconPolyline({{3, 20}, {7, 10}, {19, 15}, {24, 5}});
    };
}

// The construction bar: drawn on white.
void BarIcons(IconTable& t) {
    const IconPoint c = CurveCentre;
    const double r = CurveRadius;
    t["Ischnitt"] = [](IconSketch& s, bool) {
        s.Background(White).Pen(Black).DrawArc32(16, 28, 13, 13, 190, 350, 14).DrawLine32(2, 20, 30, 20);
        s.Pen(Red).IconPointMarker(6, 20).IconPointMarker(26, 20);
    };
    t["Igerade"] = [](IconSketch& s, bool) { s.Background(White).Pen(Red, 2).IconLine(4, 27, 27, 4); };
    t["Iebene"] = [](IconSketch& s, bool) {
        s.Background(White).Pen(Red);
        Plane(s, 3, 25, 17, 9, 16);
    };
    t["Ikreis"] = [](IconSketch& s, bool) {
        s.Background(White).Pen(Red);
        Circle(s, {16, 16}, 11);
    };
    t["Ikreis2"] = [](IconSketch& s, bool) {
        s.Background(White);
        GivenCurve(s);
        s.Pen(Red);
        Circle(s, {16, 9}, 7);
    };
    t["Itang"] = [=](IconSketch& s, bool) {
        s.Background(White);
        GivenCurve(s);
        s.Pen(Red);
        LineThrough(s, OnCircle(c, r, 250), -std::sin(250 * Pi / 180), std::cos(250 * Pi / 180), 15);
    };
    t["Ikegschn"] = [](IconSketch& s, bool) { s.Background(White).Pen(Red).DrawArc32(16, 16, 13, 8, 0, 360, 36); };
    t["Iparku"] = [](IconSketch& s, bool) {
        s.Background(White).Pen(Black).DrawArc32(16, 34, 14, 14, 200, 340, 14);
        // The same centre as the black arc with a radius larger by 6 makes this its parallel
        // curve; the blue one below is an involute of radius 3 drawn without its circle.
        s.Pen(Red).DrawArc32(16, 34, 20, 20, 205, 335, 16);
        s.Pen(Blue);
        const auto involute = Sampled([](double a) {
            return IconPoint{8 + 3 * (std::cos(a) + a * std::sin(a)), 16 + 3 * (std::sin(a) - a * std::cos(a))};
        }, 0, 2.7, 16);
        for (size_t i = 1; i < involute.size(); ++i) Line(s, involute[i - 1], involute[i]);
    };
}

// The edge-display panel: its own mode each, on white.
void EdgeDisplayIcons(IconTable& t) {
    const std::pair<const char*, int> modes[] = {{"Idraht", -1}, {"Iverd", 2}, {"Iohne", 3}};
    for (const auto& [name, mode] : modes) {
        // The drawer is called after the table of modes has gone, so it keeps its own copy of the
        // number.
        const int m = mode;
        // The whole sketch is replaced, with the frame already in it; the mode icon brings a frame
        // of its own, on white.
        t[name] = [m](IconSketch& s, bool) { s = IconSketch(HiddenLineModeIcon(m, White)); };
    }
    const std::pair<const char*, int> outlines[] = {{"Izyldraht", -1}, {"Izylverd", 2}, {"Izylohne", 3}};
    for (const auto& [name, mode] : outlines) {
        const int m = mode;
        t[name] = [m](IconSketch& s, bool) { s = IconSketch(OutlineModeIcon(m, White)); };
    }
}

}  // namespace

// The groups store their drawers by assignment, so a name used twice keeps the later drawer, here
// as well as against entries already in the table.
void AddConstructionIcons(IconTable& table) {
    IntersectionIcons(table);
    LineIcons(table);
    PlaneIcons(table);
    CircleIcons(table);
    TangentCircleIcons(table);
    TangentIcons(table);
    ConicAndCurveIcons(table);
    BarIcons(table);
    EdgeDisplayIcons(table);
}

}  // namespace kiv::icon_parts
