// Surfaces and curves: given curves black, the surface's lines blue.
#include <cmath>
#include <numbers>

#include "display/panel_icon_parts.h"

namespace kiv::icon_parts {

namespace {

using namespace icon_colours;

constexpr double Pi = std::numbers::pi;

// The point at t on the way from a to b: 0 gives a, 1 gives b. t is not limited to that range.
IconPoint Mix(IconPoint a, IconPoint b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Smooth lines between matching points of two point rows.
void Rulings(IconSketch& s, const std::vector<IconPoint>& a, const std::vector<IconPoint>& b) {
    // Points are paired by index and the shorter row ends the loop, so both rows should be sampled
    // with the same number of steps and in the same direction.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) s.DrawLine32(a[i].x, a[i].y, b[i].x, b[i].y);
}

// Joins neighbouring points and does not close the row; fewer than two points draw nothing.
void SmoothPolyline(IconSketch& s, const std::vector<IconPoint>& points) {
    for (size_t i = 1; i < points.size(); ++i)
        s.DrawLine32(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

// Three quarters of a sine wave: level at x 4, 3 higher at 10, level again at 16 and 3 lower at
// 22. The shift is added after the sine is taken, so waves with different shifts have the same
// shape and their points match by index.
std::vector<IconPoint> Wave(double y, double shift) {
    return Sampled([&](double x) { return IconPoint{x + shift, y - 3 * std::sin((x - 4) / 12 * Pi)}; }, 4, 22, 9);
}

void SweptSurfaceIcons(IconTable& t) {
    t["Idrehf"] = [](IconSketch& s, bool) {
        // side is -1 or 1 and mirrors the outline about the axis x = 16. The radius is 8 at both
        // ends, y 5 and 26, and shrinks to 5 halfway.
        const auto profile = [](double side) {
            return Sampled([side](double y) { return IconPoint{16 + side * (8 - 3 * std::sin((y - 5) / 21 * Pi)), y}; },
                           5, 26, 7);
        };
        s.Pen(Blue).IconPolyline(profile(-1)).IconPolyline(profile(1));
        // The ellipse and the lower half arc join the ends of the two profiles, which closes the
        // outline before it is filled.
        s.IconEllipse(16, 5, 8, 2).IconArc(16, 26, 8, 3, 0, 180, 10);
        s.FillIconArea(16, 16, LightBlue);
        // The axis has to follow the fill, because the fill starts at (16, 16), a point on this
        // line.
        s.Pen(Red).DrawLine32(16, 2, 16, 29);
    };
    t["Izylf"] = [](IconSketch& s, bool) {
        // Both rows are the same wave, moved by 6 across and 14 up, so all rulings come out
        // parallel, as on a cylinder.
        const auto base = Wave(26, 0), top = Wave(12, 6);
        s.Pen(Blue);
        Rulings(s, base, top);
        SmoothPolyline(s, top);
        s.Pen(Black);
        SmoothPolyline(s, base);
    };
    t["Ikegf"] = [](IconSketch& s, bool) {
        const auto base = Wave(27, 5);
        s.Pen(Blue);
        // The apex is repeated once per base point, so that Rulings can pair the rows and all
        // lines meet in (14, 4).
        Rulings(s, base, std::vector<IconPoint>(base.size(), IconPoint{14, 4}));
        s.Pen(Black);
        SmoothPolyline(s, base);
        s.IconPointMarker(14, 4);
    };
    t["Ischiebf"] = [](IconSketch& s, bool) {
        const auto guide = [](double shift) {
            return Sampled([shift](double v) { return IconPoint{4 + shift + 12 * v, 8 + 18 * v - 4 * std::sin(v * Pi)}; },
                           0, 1, 6);
        };
        s.Pen(Blue);
        for (int i = 0; i <= 6; i += 2) {
            // Indices 0, 2, 4 and 6 are read, so the row needs at least seven points; the step
            // count 6 in guide and this loop's limit belong together.
            const IconPoint start = guide(0)[i];
            SmoothPolyline(s, Sampled([&](double u) {
                // Each profile ends 12 to the right of its start at the same height, which is why
                // guide(12) below runs through all their ends.
                return IconPoint{start.x + 12 * u, start.y - 3 * std::sin(u * Pi)};
            }, 0, 1, 6));
        }
        SmoothPolyline(s, guide(12));
        s.Pen(Black);
        SmoothPolyline(s, guide(0));
    };
    t["Iraumk"] = [](IconSketch& s, bool) {
        ReferenceAxes(s, 4, 28);
        s.Pen(Red);
        // Two turns of a flattened circle that climbs by 1.6 per radian, from y 25 to about 5.
        SmoothPolyline(s, Sampled([](double a) {
            return IconPoint{17 + 9 * std::cos(a), 25 - a * 1.6 + 3 * std::sin(a)};
        }, 0, 4 * Pi, 40));
    };
}

void FormulaSurfaceIcons(IconTable& t) {
    t["Ifxy"] = [](IconSketch& s, bool) {
        const auto at = [](int i, int j) {
            // i leads right and up, j slightly right and down, which gives the slanted view. The
            // leading 3.0 and 10.0 make the sums floating-point, as braces refuse to narrow an int
            // variable to a double.
            return IconPoint{3.0 + 7 * i + 2 * j, 10.0 + 6 * j - 3 * i + 2 * std::sin(i * 1.5)};
        };
        s.Pen(Blue);
        for (int j = 0; j <= 3; ++j) SmoothPolyline(s, {at(0, j), at(1, j), at(2, j), at(3, j)});
        for (int i = 0; i <= 3; ++i) SmoothPolyline(s, {at(i, 0), at(i, 1), at(i, 2), at(i, 3)});
        s.Pen(Black).IconText(3, 18, 10, "z");
    };
    t["Ifuv"] = [](IconSketch& s, bool) {
        const auto at = [](double u, double v) {
            return IconPoint{5 + 22 * u, 8 + 16 * v - 6 * std::sin(u * Pi) + 3 * std::sin(v * Pi)};
        };
        s.Pen(Blue);
        // Five curves in each direction at the parameters 0, 0.25 to 1. The divisor must be 4.0:
        // whole-number division would give 0 for every k below 4.
        for (int k = 0; k <= 4; ++k) {
            SmoothPolyline(s, Sampled([&](double u) { return at(u, k / 4.0); }, 0, 1, 10));
            SmoothPolyline(s, Sampled([&](double v) { return at(k / 4.0, v); }, 0, 1, 10));
        }
    };
    t["Ischrf"] = [](IconSketch& s, bool) {
        const auto helix = Sampled([](double a) { return IconPoint{16 + 12 * std::cos(a), 26 - 2.6 * a + 4 * std::sin(a)}; },
                                   0, 3 * Pi, 12);
        // Same range and step count as the helix, so equal indices mean equal angles and each
        // ruling starts on the axis at the height its angle has reached.
        const auto axis = Sampled([](double a) { return IconPoint{16, 26 - 2.6 * a}; }, 0, 3 * Pi, 12);
        s.Pen(Blue);
        Rulings(s, axis, helix);
        SmoothPolyline(s, helix);
        s.Pen(Black).DrawLine32(16, 2, 16, 29);
    };
    t["Irohr"] = [](IconSketch& s, bool) {
        s.Pen(Blue).IconLine(8, 16, 23, 4).IconLine(8, 28, 23, 16).IconEllipse(23, 10, 3, 6);
        s.Pen(Black).IconEllipse(8, 22, 3, 6);
        // The starting point lies between the two sides of the tube, which at x 15 run at about y
        // 10 and 22.
        s.Pen(Blue).FillIconArea(15, 16, LightBlue);
    };
    t["Ihp"] = [](IconSketch& s, bool) {
        const IconPoint a{4, 12}, b{18, 3}, c{28, 18}, d{12, 28};
        s.Pen(Blue);
        for (int k = 0; k <= 5; ++k) {
            const double u = k / 5.0;
            // Equal parts of opposite sides are joined, so the curved surface consists of straight
            // lines only. Both sides must run the same way, a to b with d to c; turning one round
            // would make the lines cross.
            s.DrawLine32(Mix(a, b, u).x, Mix(a, b, u).y, Mix(d, c, u).x, Mix(d, c, u).y);
            s.DrawLine32(Mix(a, d, u).x, Mix(a, d, u).y, Mix(b, c, u).x, Mix(b, c, u).y);
        }
    };
    t["Ikon"] = [](IconSketch& s, bool) {
        const auto top = Sampled([](double u) { return IconPoint{5 + 22 * u, 5}; }, 0, 1, 8);
        // From 180 down to 0 degrees the arc runs left to right from x 5 to 27, like the top row,
        // and with the same 8 steps.
        const auto base = ArcPoints(16, 22, 11, 5, 180, 0, 8);
        s.Pen(Blue);
        Rulings(s, top, base);
        s.Pen(Black).DrawLine32(3, 5, 29, 5).DrawArc32(16, 22, 11, 5, 0, 360, 24);
    };
}

void DevelopableSurfaceIcons(IconTable& t) {
    t["Itors"] = [](IconSketch& s, bool) {
        // Both arcs use the same angles and steps, so each ruling joins points of equal angle; the
        // full ellipses are drawn over them afterwards.
        const auto top = ArcPoints(16, 6, 12, 3, 180, 0, 8), base = ArcPoints(16, 25, 7, 3, 180, 0, 8);
        s.Pen(Blue);
        Rulings(s, top, base);
        s.Pen(Black).DrawArc32(16, 6, 12, 3, 0, 360, 24).DrawArc32(16, 25, 7, 3, 0, 360, 24);
    };
    t["Ivb"] = [](IconSketch& s, bool) {
        const auto top = ArcPoints(10, 8, 7, 3, 0, 360, 12), base = ArcPoints(20, 24, 8, 4, 0, 360, 12);
        s.Pen(Blue);
        Rulings(s, top, base);
        s.Pen(Black).DrawArc32(10, 8, 7, 3, 0, 360, 24).DrawArc32(20, 24, 8, 4, 0, 360, 24);
    };
    t["Ifrei"] = [](IconSketch& s, bool) {
        const auto at = [](double u, double v) {
            // The product of the sines vanishes wherever u or v is 0 or 1, so the border stays
            // straight and only the inside bulges, by up to 5 in the middle.
            return IconPoint{4 + 18 * u + 6 * v, 26 - 8 * u - 14 * v - 5 * std::sin(u * Pi) * std::sin(v * Pi)};
        };
        s.Pen(Blue);
        for (int k = 0; k <= 4; ++k) {
            SmoothPolyline(s, Sampled([&](double u) { return at(u, k / 4.0); }, 0, 1, 10));
            SmoothPolyline(s, Sampled([&](double v) { return at(k / 4.0, v); }, 0, 1, 10));
        }
        s.Pen(Black);
        // The four corners of the patch: (4, 26), (10, 12), (22, 18) and (28, 4).
        for (double u : {0.0, 1.0})
            for (double v : {0.0, 1.0}) s.IconPointMarker(static_cast<int>(std::lround(at(u, v).x)),
                                                         static_cast<int>(std::lround(at(u, v).y)));
    };
}

}  // namespace

void AddSurfaceIcons(IconTable& table) {
    SweptSurfaceIcons(table);
    FormulaSurfaceIcons(table);
    DevelopableSurfaceIcons(table);
}

}  // namespace kiv::icon_parts
