// Plane figures and solids: outlines in red or blue, areas filled light.
#include <cmath>

#include "display/panel_icon_parts.h"

namespace kiv::icon_parts {

namespace {

using namespace icon_colours;

// Filling the table draws nothing; each entry holds a drawer that runs when it is called with a
// sketch. The bool stays unnamed because no picture among these figures depends on it. Most
// drawers go pen, outline, fill, axes. A fill is given just a point and a colour, so the lines
// that bound the area have to be there before it.
void PlaneFigureIcons(IconTable& t) {
    t["Istrecke"] = [](IconSketch& s, bool) {
        s.Pen(Red, 2).IconLine(6, 25, 26, 7);
        ReferenceAxes(s, 6, 25);
    };
    t["Iquadr"] = [](IconSketch& s, bool) {
        // FilledPolygon takes a fill colour but no outline colour, so the pen must be set before
        // the call.
        s.Pen(Red);
        FilledPolygon(s, {{7, 25}, {25, 25}, {25, 7}, {7, 7}}, {16, 16}, LightRed);
        ReferenceAxes(s, 7, 25);
    };
    t["Irecht"] = [](IconSketch& s, bool) {
        s.Pen(Red);
        FilledPolygon(s, {{5, 23}, {27, 23}, {27, 10}, {5, 10}}, {16, 16}, LightRed);
        ReferenceAxes(s, 5, 23);
    };
    t["Iregpoly"] = [](IconSketch& s, bool) {
        // The angles run a full turn from 30 to 390 degrees in 6 steps of 60, which gives a
        // hexagon instead of a circle.
        s.Pen(Red).IconArc(16, 16, 12, 12, 30, 390, 6);
        s.FillIconArea(16, 16, LightRed);
        ReferenceAxes(s, 16, 16);
    };
    t["Ispline"] = [](IconSketch& s, bool) {
        // One full sine period is spread over x = 4 to 28. At x = 10 the sine is 1 and y = 16 - 9
        // = 7; at x = 22 it is -1 and y = 25. The markers below repeat these points as fixed
        // numbers, so a change to the curve must be carried over to them.
        const auto curve = [](double x) { return IconPoint{x, 16 - 9 * std::sin((x - 4) / 24 * 2 * 3.14159265)}; };
        s.Pen(Red).IconPolyline(Sampled(curve, 4, 28, 16));
        s.Pen(Black).IconPointMarker(4, 16).IconPointMarker(10, 7).IconPointMarker(22, 25).IconPointMarker(28, 16);
    };
    t["Ikrei"] = [](IconSketch& s, bool) {
        s.Pen(Red).IconEllipse(16, 16, 12, 12);
        s.FillIconArea(16, 16, LightRed);
        ReferenceAxes(s, 16, 16);
    };
    t["Isegm"] = [](IconSketch& s, bool) {
        // The chord has to meet the ends of the arc or the fill has no closed border. At 200
        // degrees the arc is at about (3.8, 19.6) and at 340 at about (28.2, 19.6), hence the line
        // from (4, 20) to (28, 20).
        s.Pen(Red).IconArc(16, 24, 13, 13, 200, 340, 12).IconLine(4, 20, 28, 20);
        s.FillIconArea(16, 15, LightRed);
        ReferenceAxes(s, 16, 20);
    };
    t["Isek"] = [](IconSketch& s, bool) {
        // Angles grow clockwise on the screen because y points down: 270 degrees is straight up at
        // (7, 6) and 360 is to the right at (26, 25), just where the two radii end.
        s.Pen(Red).IconArc(7, 25, 19, 19, 270, 360, 10).IconLine(7, 25, 7, 6).IconLine(7, 25, 26, 25);
        s.FillIconArea(16, 16, LightRed);
        ReferenceAxes(s, 7, 25);
    };
    t["Iell"] = [](IconSketch& s, bool) {
        s.Pen(Red).IconEllipse(16, 16, 13, 8);
        s.FillIconArea(16, 16, LightRed);
        ReferenceAxes(s, 16, 16);
    };
    t["Iparab"] = [](IconSketch& s, bool) {
        // The apex is (16, 5). At x = 4 and x = 28 the value is 5 + 144 / 7 = 25.57, rounded to
        // 26, so the curve ends on the closing line at y = 26.
        const auto curve = [](double x) { return IconPoint{x, std::round(5 + (x - 16) * (x - 16) / 7.0)}; };
        s.Pen(Red).IconPolyline(Sampled(curve, 4, 28, 12)).IconLine(4, 26, 28, 26);
        s.FillIconArea(16, 14, LightRed);
        ReferenceAxes(s, 16, 26);
    };
    t["Iraster"] = [](IconSketch& s, bool) {
        s.Pen(Red);
        for (int i = 6; i <= 26; i += 5) s.IconLine(6, i, 26, i).IconLine(i, 6, i, 26);
    };
    t["Ihyp"] = [](IconSketch& s, bool) {
        // The curve is a function of y, since one x would have two points on it. At y = 16 it
        // gives x = 5 + 6 = 11, the vertex where the axes are placed; at y = 4 and 28 it gives 5 +
        // 18 = 23, one unit left of the closing line.
        const auto curve = [](double y) {
            return IconPoint{std::round(5 + std::sqrt(36 + 2.0 * (y - 16) * (y - 16))), y};
        };
        s.Pen(Red).IconPolyline(Sampled(curve, 4, 28, 12)).IconLine(24, 4, 24, 28);
        s.FillIconArea(18, 16, LightRed);
        ReferenceAxes(s, 11, 16);
    };
}

void BasicSolidIcons(IconTable& t) {
    t["Iwuerf"] = [](IconSketch& s, bool) {
        FilledBox(s, Blue, LightBlue, 5, 27, 16, 16, 7);
        ReferenceAxes(s, 5, 27);
    };
    t["Iquader"] = [](IconSketch& s, bool) {
        FilledBox(s, Blue, LightBlue, 4, 27, 18, 11, 6);
        ReferenceAxes(s, 4, 27);
    };
    t["Irechtpyr"] = [](IconSketch& s, bool) {
        // A polyline is closed only by repeating its first point, unlike the lists given to
        // FilledPolygon. The extra line from (20, 26) to the apex parts the front from the side,
        // so each needs its own fill.
        s.Pen(Blue).IconPolyline({{4, 26}, {20, 26}, {27, 19}, {15, 4}, {4, 26}}).IconLine(20, 26, 15, 4);
        s.FillIconArea(14, 20, LightBlue).FillIconArea(21, 20, LightBlue);
        ReferenceAxes(s, 4, 26);
    };
    t["Iregpr"] = [](IconSketch& s, bool) {
        s.Pen(Blue).IconArc(16, 6, 11, 4, 0, 360, 6).IconArc(16, 24, 11, 4, 0, 180, 3);
        // The front half of the upper hexagon supplies the tops of the upright edges. The 18 is
        // the distance between the two centres, 24 - 6, and must change with them, or the edges
        // miss the lower arc.
        for (const IconPoint& p : IconArcPoints(16, 6, 11, 4, 0, 180, 3))
            s.IconLine(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.x),
                       static_cast<int>(p.y) + 18);
        s.FillIconArea(16, 6, LightBlue).FillIconArea(7, 16, LightBlue).FillIconArea(16, 18, LightBlue);
        s.FillIconArea(25, 16, LightBlue);
        ReferenceAxes(s, 5, 24);
    };
    t["Iregpyr"] = [](IconSketch& s, bool) {
        // The same points serve for the base line and for the edges to the apex, so the corners
        // meet. The half turn in 3 steps leaves three visible faces, each filled by its own seed.
        const auto base = IconArcPoints(16, 25, 12, 4, 0, 180, 3);
        s.Pen(Blue).IconPolyline(base);
        for (const IconPoint& p : base) s.IconLine(16, 4, static_cast<int>(p.x), static_cast<int>(p.y));
        s.FillIconArea(10, 20, LightBlue).FillIconArea(16, 21, LightBlue).FillIconArea(22, 20, LightBlue);
        ReferenceAxes(s, 4, 25);
    };
    t["Idrehz"] = [](IconSketch& s, bool) {
        s.Pen(Blue).IconEllipse(16, 7, 11, 4).IconArc(16, 25, 11, 4, 0, 180, 12);
        s.IconLine(5, 7, 5, 25).IconLine(27, 7, 27, 25);
        s.FillIconArea(16, 7, LightBlue).FillIconArea(16, 18, LightBlue);
        ReferenceAxes(s, 16, 25);
    };
    t["Idrehkeg"] = [](IconSketch& s, bool) {
        // The sides end at x = 16 - 11 = 5 and 16 + 11 = 27, the ends of the half arc. No rear rim
        // is drawn, so one fill covers the whole body.
        s.Pen(Blue).IconArc(16, 25, 11, 4, 0, 180, 12).IconLine(16, 4, 5, 25).IconLine(16, 4, 27, 25);
        s.FillIconArea(16, 20, LightBlue);
        ReferenceAxes(s, 16, 25);
    };
    t["Ikug"] = [](IconSketch& s, bool) {
        // The half arc reaches the circle at x = 4 and x = 28 and cuts the disc in two, which is
        // why two fills follow.
        s.Pen(Blue).IconEllipse(16, 16, 12, 12).IconArc(16, 16, 12, 4, 0, 180, 12);
        s.FillIconArea(16, 10, LightBlue).FillIconArea(16, 24, LightBlue);
        ReferenceAxes(s, 16, 16);
    };
    t["Ipunkt"] = [](IconSketch& s, bool) {
        ReferenceAxes(s, 5, 27);
        // The two foot lines end at x = 5 and at y = 27, the coordinates passed to the axes.
        s.Pen(Black).IconLine(19, 11, 19, 22).IconLine(19, 22, 5, 22).IconLine(19, 22, 24, 27);
        s.Pen(Blue, 2).IconPointMarker(19, 9);
    };
    t["Ikoord"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconLine(14, 18, 14, 4).IconLine(14, 18, 28, 18).IconLine(14, 18, 5, 27);
        s.IconText(3, 12, 10, "x");
    };
    t["Itext"] = [](IconSketch& s, bool) { s.Pen(Blue).IconText(3, 9, 12, "Text"); };
}

void SpecialSolidIcons(IconTable& t) {
    t["Ikeil"] = [](IconSketch& s, bool) {
        s.Pen(Blue).IconPolyline({{4, 26}, {20, 26}, {4, 12}, {4, 26}});
        // The rear edges are the front corners moved by (7, -7), as in (4, 12) to (11, 5); the
        // three offsets must stay equal for the edges to look parallel.
        s.IconLine(4, 12, 11, 5).IconLine(20, 26, 27, 19).IconLine(11, 5, 27, 19);
        s.FillIconArea(8, 22, LightBlue).FillIconArea(15, 15, LightBlue);
    };
    t["Iwsp"] = [](IconSketch& s, bool) {
        FilledBox(s, Blue, LightBlue, 5, 27, 16, 16, 7);
        s.Pen(Red).IconLine(5, 27, 21, 11).IconLine(21, 11, 28, 4);
    };
    t["Iregp"] = [](IconSketch& s, bool) {
        const IconPoint top{16, 3}, bottom{16, 29}, left{4, 16}, right{28, 16}, front{13, 19};
        s.Pen(Blue);
        for (const IconPoint& tip : {top, bottom})
            for (const IconPoint& p : {left, right, front}) s.IconPolyline({tip, p});
        s.IconPolyline({left, front, right});
        for (IconPoint seed : {IconPoint{11, 13}, {19, 13}, {11, 21}, {19, 21}})
            s.FillIconArea(static_cast<int>(seed.x), static_cast<int>(seed.y), LightBlue);
    };
    t["Idach"] = [](IconSketch& s, bool) {
        s.Pen(Blue);
        FilledPolygon(s, {{4, 28}, {18, 28}, {18, 18}, {11, 11}, {4, 18}}, {11, 22}, LightBlue);
        FilledPolygon(s, {{18, 28}, {28, 22}, {28, 12}, {18, 18}}, {23, 20}, LightBlue);
        s.Pen(Red);
        FilledPolygon(s, {{11, 11}, {21, 5}, {28, 12}, {18, 18}}, {19, 11}, LightRed);
    };
    t["Idrehpa"] = [](IconSketch& s, bool) {
        // At x = 5 and 27 the value is 24 - 121 / 6.7 = 5.94, rounded to 6, so the curve ends at
        // the tips of the ellipse that forms the rim.
        const auto curve = [](double x) { return IconPoint{x, std::round(24 - (x - 16) * (x - 16) / 6.7)}; };
        s.Pen(Blue).IconPolyline(Sampled(curve, 5, 27, 11)).IconEllipse(16, 6, 11, 3);
        s.FillIconArea(16, 6, LightBlue).FillIconArea(16, 16, LightBlue);
    };
    t["Itor"] = [](IconSketch& s, bool) {
        s.Pen(Blue).IconEllipse(16, 16, 13, 8).IconEllipse(16, 16, 5, 2);
        s.FillIconArea(16, 10, LightBlue);
        // Drawn after the fill, so that the fill meets no lines but the two ellipses.
        s.IconArc(16, 13, 8, 3, 20, 160, 6);
    };
}

}  // namespace

void AddFigureIcons(IconTable& table) {
    // The three groups use different names, so no entry replaces another and the calls may stand
    // in any order.
    PlaneFigureIcons(table);
    BasicSolidIcons(table);
    SpecialSolidIcons(table);
}

}  // namespace kiv::icon_parts
