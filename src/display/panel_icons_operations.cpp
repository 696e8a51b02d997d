// Transformations (the object magenta, its image black), modelling and
// measuring (the measured element green).
#include <cmath>

#include "display/panel_icon_parts.h"

namespace kiv::icon_parts {

namespace {

using namespace icon_colours;

void TransformIcons(IconTable& t) {
    t["Iskal"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconBox(4, 27, 16, 16, 8);
        // Both boxes start from the corner (4, 27) and the image has twice the edges and depth, a
        // scaling by 2 about that corner. The object comes second, so the shared edges show in
        // magenta.
        s.Pen(Magenta).IconBox(4, 27, 8, 8, 4);
    };
    t["Ischieb"] = [](IconSketch& s, bool) {
        s.Pen(Magenta).IconBox(3, 28, 9, 9, 4);
        // The image is moved by (13, -13), from (3, 28) to (16, 15). The line from (7, 23) to (20,
        // 10) has the same offset, so a change to one must be made in the other.
        s.Pen(Black).IconBox(16, 15, 9, 9, 4).IconLine(7, 23, 20, 10).IconText(6, 7, 10, "s");
    };
    t["Idreh"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconLine(16, 2, 16, 29).IconText(18, 1, 10, "a");
        s.Pen(Magenta).IconQuad({3, 24}, {11, 24}, {11, 14}, {3, 14});
        s.Pen(Black).IconQuad({21, 24}, {29, 22}, {29, 12}, {21, 14});
        s.IconArc(16, 27, 9, 3, 180, 20, 8);
    };
    t["Iskalxy"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconQuad({3, 26}, {21, 26}, {29, 18}, {11, 18});
        s.Pen(Magenta).IconQuad({11, 24}, {19, 24}, {22, 21}, {14, 21});
        s.Pen(Black).IconLine(16, 16, 16, 4).IconText(18, 3, 10, "z");
    };
    t["Ispieg"] = [](IconSketch& s, bool) {
        s.Pen(Grey).IconQuad({14, 28}, {18, 24}, {18, 3}, {14, 7});
        // The mirror is centred on x = 16, so each x becomes 32 - x in the image: 3 goes to 29, 11
        // to 21 and 7 to 25, at the same height.
        s.Pen(Magenta).IconPolyline({{3, 24}, {11, 24}, {7, 12}, {3, 24}});
        s.Pen(Black).IconPolyline({{21, 24}, {29, 24}, {25, 12}, {21, 24}});
    };
    t["Izen"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconPointMarker(4, 28).IconText(7, 20, 9, "Z");
        s.Pen(Grey).IconLine(4, 28, 28, 26).IconLine(4, 28, 18, 4);
        // The image is about twice as far from the centre (4, 28) as the object. The corner (16,
        // 27) is offset by (12, -1) and its image (28, 26) by (24, -2); the other corners match
        // this only roughly.
        s.Pen(Magenta).IconPolyline({{10, 27}, {16, 27}, {11, 18}, {10, 27}});
        s.Pen(Black).IconPolyline({{17, 26}, {28, 26}, {18, 7}, {17, 26}});
    };
    t["Ischer"] = [](IconSketch& s, bool) {
        s.Pen(Magenta).IconQuad({4, 26}, {16, 26}, {16, 8}, {4, 8});
        // The base stays where it is and the top edge moves 12 units to the right. Black is drawn
        // last and covers the magenta along the common base.
        s.Pen(Black).IconQuad({4, 26}, {16, 26}, {28, 8}, {16, 8});
    };
    t["Ischraub"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconLine(16, 2, 16, 29).IconText(18, 1, 10, "a");
        s.Pen(Magenta).IconBox(3, 28, 8, 6, 3);
        s.Pen(Black).IconBox(20, 14, 8, 6, 3);
        // The end angle goes past 360 so that the arc keeps turning through 0 degrees and stops at
        // 20.
        s.Pen(Grey).IconArc(16, 20, 11, 4, 160, 380, 10);
    };
    t["Ibeweg"] = [](IconSketch& s, bool) {
        s.Pen(Magenta).IconBox(3, 28, 9, 9, 4);
        s.Pen(Black).IconQuad({18, 14}, {26, 10}, {29, 17}, {21, 21}).IconQuad({18, 14}, {22, 7}, {29, 4}, {26, 10});
        s.IconArrow(6, 12, 10);
    };
    t["Imatr"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconPolyline({{8, 5}, {5, 5}, {5, 27}, {8, 27}}).IconPolyline({{24, 5}, {27, 5}, {27, 27}, {24, 27}});
        s.Pen(Blue);
        // Three rows at y = 9, 16 and 23 and three columns at x = 10, 16 and 22. Two short lines,
        // one under the other, make each dot thick enough to see.
        for (int y = 9; y <= 23; y += 7)
            for (int x = 10; x <= 22; x += 6) s.IconLine(x, y, x + 1, y).IconLine(x, y + 1, x + 1, y + 1);
    };
}

// Two overlapping squares, the regions of the Boolean operation filled.
void BooleanPicture(IconSketch& s, bool first, bool common, bool second) {
    // Both outlines come before the fills because their crossing edges split the picture into
    // three areas: the first square alone, the overlap from 12 to 20 in both directions, and the
    // second square alone. Each flag fills just one of them, and three false flags leave bare
    // outlines.
    s.Pen(Blue).IconQuad({4, 12}, {20, 12}, {20, 28}, {4, 28}).IconQuad({12, 4}, {28, 4}, {28, 20}, {12, 20});
    if (first) s.FillIconArea(7, 24, LightBlue);
    if (common) s.FillIconArea(16, 16, LightBlue);
    if (second) s.FillIconArea(24, 8, LightBlue);
}

void ModelIcons(IconTable& t) {
    t["Pver"] = [](IconSketch& s, bool) { BooleanPicture(s, true, true, true); };
    t["Pdiff"] = [](IconSketch& s, bool) { BooleanPicture(s, true, false, false); };
    t["Pdur"] = [](IconSketch& s, bool) { BooleanPicture(s, false, true, false); };
    t["Pall"] = [](IconSketch& s, bool) {
        BooleanPicture(s, false, false, false);
        // The markers sit where the two outlines cross: the top of the first square meets the left
        // side of the second at (12, 12), and its right side meets the bottom of the second at
        // (20, 20).
        s.Pen(Red).IconPointMarker(12, 12).IconPointMarker(20, 20);
    };
    t["Isort"] = [](IconSketch& s, bool) {
        s.Pen(Red).IconPolyline({{4, 26}, {10, 12}, {18, 20}, {26, 6}});
        s.Pen(Black).IconPointMarker(4, 26).IconPointMarker(10, 12).IconPointMarker(18, 20).IconPointMarker(26, 6);
    };
    t["PKentf"] = [](IconSketch& s, bool) {
        FilledBox(s, Blue, LightBlue, 5, 27, 16, 16, 7);
        Cross(s, 19, 3, 28, 12);
    };
    t["Pfentf"] = [](IconSketch& s, bool) {
        s.Pen(Blue).IconBox(5, 27, 16, 16, 7);
        // The top and the side are filled one by one because the front must stay empty under the
        // cross; FilledBox offers no way to leave a face out.
        s.FillIconArea(16, 7, LightBlue).FillIconArea(24, 16, LightBlue);
        Cross(s, 8, 14, 18, 24);
    };
    t["Ptrenn"] = [](IconSketch& s, bool) {
        FilledBox(s, Blue, LightBlue, 5, 27, 16, 16, 7);
        // The slanted sides run by (7, -7), the same as the depth of the box, so the cutting plane
        // looks parallel to its top.
        s.Pen(Red).IconQuad({2, 22}, {22, 22}, {29, 15}, {9, 15});
    };
    t["Pnetz"] = [](IconSketch& s, bool) {
        s.Pen(Blue);
        // Each pair is the upper left corner of a square with side 6: a column of four at x = 11
        // and one square on either side of its second, the unfolded cube.
        const int cells[6][2] = {{11, 3}, {11, 9}, {11, 15}, {11, 21}, {5, 9}, {17, 9}};
        for (const auto& c : cells) {
            // The casts are required, as an int known only at run time may not be turned into a
            // double inside braces.
            s.IconQuad({static_cast<double>(c[0]), static_cast<double>(c[1])},
                       {static_cast<double>(c[0] + 6), static_cast<double>(c[1])},
                       {static_cast<double>(c[0] + 6), static_cast<double>(c[1] + 6)},
                       {static_cast<double>(c[0]), static_cast<double>(c[1] + 6)});
        }
        // Adding 3, half the side, puts the seed in the middle of the square; the cell (11, 3) is
        // filled from (14, 6).
        for (const auto& c : cells) s.FillIconArea(c[0] + 3, c[1] + 3, LightBlue);
    };
    const auto tabs = [](IconSketch& s) {
        s.Pen(Blue);
        FilledPolygon(s, {{9, 9}, {23, 9}, {23, 23}, {9, 23}}, {16, 16}, LightBlue);
        s.Pen(Red);
        // The flaps lie against the top and right edges of the square. Drawn after it, they turn
        // those shared edges red.
        FilledPolygon(s, {{9, 9}, {12, 4}, {20, 4}, {23, 9}}, {16, 6}, LightRed);
        FilledPolygon(s, {{23, 9}, {28, 12}, {28, 20}, {23, 23}}, {26, 16}, LightRed);
    };
    t["PKl"] = [tabs](IconSketch& s, bool) { tabs(s); };
    t["Pkllo"] = [tabs](IconSketch& s, bool) {
        tabs(s);
        s.Pen(Black, 2).IconLine(4, 28, 28, 4);
    };
}

void BoringIcons(IconTable& t) {
    const auto block = [](IconSketch& s) { s.Pen(Blue).IconBox(4, 28, 16, 12, 7); };
    // The seeds are tied to the block above: front, top and right side. The drawers outline the
    // opening between the two calls, because a fill made earlier would colour the area of the
    // opening as well.
    const auto faces = [](IconSketch& s) {
        s.FillIconArea(12, 22, LightBlue).FillIconArea(10, 14, LightBlue).FillIconArea(23, 18, LightBlue);
    };
    t["Ibohrz"] = [=](IconSketch& s, bool) {
        block(s);
        // The top seed (10, 14) lies outside this ellipse, so the fill flows around the opening
        // and leaves it empty. Moving or enlarging the ellipse must keep that seed outside.
        s.Pen(Black).IconEllipse(15, 12, 5, 2);
        faces(s);
    };
    t["Ibohrp"] = [=](IconSketch& s, bool) {
        block(s);
        s.Pen(Black).IconQuad({10, 14}, {17, 14}, {20, 11}, {13, 11});
        faces(s);
    };
    t["Ibohrrp"] = [=](IconSketch& s, bool) {
        block(s);
        s.Pen(Black).IconArc(15, 12, 6, 2, 0, 360, 6);
        faces(s);
    };
    t["Ifask"] = [](IconSketch& s, bool) {
        s.Pen(Blue);
        FilledPolygon(s, {{4, 27}, {20, 27}, {20, 16}, {15, 11}, {4, 11}}, {10, 20}, LightBlue);
        FilledPolygon(s, {{4, 11}, {11, 4}, {22, 4}, {15, 11}}, {13, 7}, LightBlue);
        FilledPolygon(s, {{20, 27}, {27, 20}, {27, 9}, {20, 16}}, {23, 19}, LightBlue);
        // The bevel comes last, so the edges it shares with the three blue faces end up red.
        s.Pen(Red);
        FilledPolygon(s, {{15, 11}, {22, 4}, {27, 9}, {20, 16}}, {21, 10}, LightRed);
    };
    t["Ifase"] = [](IconSketch& s, bool) {
        s.Pen(Blue);
        FilledPolygon(s, {{5, 27}, {21, 27}, {21, 16}, {16, 11}, {5, 11}}, {12, 20}, LightBlue);
        FilledPolygon(s, {{5, 11}, {12, 4}, {24, 4}, {16, 11}}, {13, 7}, LightBlue);
        FilledPolygon(s, {{21, 27}, {28, 20}, {28, 9}, {21, 16}}, {24, 19}, LightBlue);
        s.Pen(Red);
        FilledPolygon(s, {{16, 11}, {24, 4}, {28, 9}, {21, 16}}, {22, 10}, LightRed);
    };
    t["Ifasall"] = [](IconSketch& s, bool) {
        s.Pen(Blue);
        // A rectangle from x 5 to 20 and y 11 to 27 with 3 units cut off at each corner. The red
        // faces start from its top and right edges and are offset by (6, -6).
        FilledPolygon(s, {{8, 27}, {17, 27}, {20, 24}, {20, 14}, {17, 11}, {8, 11}, {5, 14}, {5, 24}}, {12, 19},
                      LightBlue);
        s.Pen(Red);
        FilledPolygon(s, {{8, 11}, {17, 11}, {23, 5}, {14, 5}}, {15, 8}, LightRed);
        FilledPolygon(s, {{20, 14}, {20, 24}, {26, 18}, {26, 8}}, {23, 16}, LightRed);
    };
    t["Pfhinzu"] = [](IconSketch& s, bool) {
        s.Pen(Blue).IconBox(5, 27, 16, 16, 7);
        s.FillIconArea(13, 19, LightBlue);
        s.Pen(Red, 2).IconLine(25, 22, 25, 30).IconLine(21, 26, 29, 26);
    };
    t["izerl"] = [](IconSketch& s, bool) {
        // The lines stop short of one another on purpose: the bottom edge ends at x = 19 while the
        // right one stands at x = 22. Closing these gaps would turn the picture back into a whole
        // box.
        s.Pen(Blue).IconLine(5, 27, 19, 27).IconLine(4, 25, 4, 12).IconLine(6, 10, 19, 10).IconLine(22, 25, 22, 12);
        s.IconLine(8, 8, 13, 3).IconLine(24, 8, 28, 4);
        s.Pen(Red).IconPointMarker(5, 27).IconPointMarker(19, 27).IconPointMarker(6, 10).IconPointMarker(19, 10);
    };
    t["Ptrennku"] = [](IconSketch& s, bool) {
        s.Pen(Blue);
        FilledPolygon(s, {{4, 6}, {28, 6}, {28, 26}, {4, 26}}, {6, 8}, LightBlue);
        s.FillIconArea(26, 24, LightBlue);
        s.Pen(Red, 2).IconPolyline({{4, 20}, {10, 14}, {16, 18}, {22, 10}, {28, 12}});
    };
    t["Pumriss"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconQuad({4, 14}, {18, 14}, {18, 28}, {4, 28}).IconPolyline({{12, 4}, {28, 10}, {20, 22}, {12, 4}});
        // The thick red line runs over both black shapes, passing from the square to the triangle
        // and back, and returns to its start at (4, 14), since a polyline does not close itself.
        s.Pen(Red, 2).IconPolyline({{4, 14}, {14.5, 14}, {12, 4}, {28, 10}, {20, 22}, {18, 20}, {18, 28}, {4, 28},
                                    {4, 14}});
    };
    t["Pber"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconLine(3, 8, 29, 12).IconLine(3, 24, 29, 20).IconLine(8, 3, 10, 29).IconLine(24, 3, 20, 29);
        // The corners are the crossings of the four black lines, rounded to whole units. At x = 23
        // the upper line is at y = 11.08, which gives the corner (23, 11). If a line moves, its
        // two corners must follow.
        s.Pen(Red).IconQuad({9, 9}, {23, 11}, {21, 21}, {10, 23});
        s.FillIconArea(16, 16, LightRed);
    };
    t["Peckeab"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconPolyline({{4, 27}, {4, 5}, {27, 5}, {27, 27}});
        // Both arcs have radius 7 and centres 7 units from the two sides they join. The left one
        // starts at (4, 12) on the side and ends at (11, 5) on the top edge, so it rounds off the
        // corner without a kink.
        s.Pen(Red, 2).IconArc(11, 12, 7, 7, 180, 270, 6).IconArc(20, 12, 7, 7, 270, 360, 6);
    };
    t["fzerl"] = [](IconSketch& s, bool) {
        s.Pen(Blue);
        // The three faces are separate closed polygons with gaps between them, such as x 17 to 20
        // between front and side, so each brings its own seed.
        FilledPolygon(s, {{3, 28}, {17, 28}, {17, 14}, {3, 14}}, {10, 21}, LightBlue);
        FilledPolygon(s, {{4, 11}, {10, 5}, {24, 5}, {18, 11}}, {14, 8}, LightBlue);
        FilledPolygon(s, {{20, 28}, {26, 22}, {26, 10}, {20, 16}}, {23, 20}, LightBlue);
    };
}

void MeasureIcons(IconTable& t) {
    // The question mark sets its own green pen of normal width, so it can follow any other drawing
    // and does not inherit the thick one.
    const auto question = [](IconSketch& s) { s.Pen(Green).IconText(21, 1, 13, "?"); };
    t["Pmpunkt"] = [=](IconSketch& s, bool) {
        s.Pen(Green, 2).IconPointMarker(12, 18);
        question(s);
    };
    t["Pmstrecke"] = [=](IconSketch& s, bool) {
        s.Pen(Green, 2).IconLine(4, 27, 20, 10);
        question(s);
    };
    t["Pmebene"] = [=](IconSketch& s, bool) {
        s.Pen(Green, 2);
        // Plane is given no colour and draws with the pen set before it.
        Plane(s, 3, 26, 16, 9, 11);
        question(s);
    };
    t["Pmabst"] = [=](IconSketch& s, bool) {
        s.Pen(Black).IconLine(3, 28, 29, 16).IconPointMarker(9, 8);
        // The line starts 2 units below the marker to leave it visible, and ends by the black
        // line, which is at y = 22.5 for x = 15. Its direction (6, 12) is nearly at right angles
        // to that line's (26, -12).
        s.Pen(Green, 2).IconLine(9, 10, 15, 22);
        question(s);
    };
    t["Pmgemein"] = [=](IconSketch& s, bool) {
        s.Pen(Black).IconLine(3, 8, 22, 12).IconLine(3, 28, 29, 20);
        s.Pen(Green, 2).IconLine(13, 10, 13, 24);
        question(s);
    };
    t["Pmabsteb"] = [=](IconSketch& s, bool) {
        s.Pen(Black);
        Plane(s, 2, 28, 18, 9, 8);
        s.IconPointMarker(14, 6);
        s.Pen(Green, 2).IconLine(14, 8, 14, 24);
        question(s);
    };
    const auto alpha = [](IconSketch& s, int x, int y) { s.Pen(Green).IconText(x, y, 11, "a"); };
    t["Pmwig1g2"] = [=](IconSketch& s, bool) {
        s.Pen(Black).IconLine(4, 26, 28, 26).IconLine(4, 26, 22, 6);
        // Negative angles turn upwards from the horizontal. The second leg rises 20 units over 18,
        // which is 48 degrees, so the arc from -48 to 0 just spans the two legs.
        s.Pen(Green, 2).IconArc(4, 26, 15, 15, -48, 0, 6);
        alpha(s, 20, 14);
    };
    t["Pmwie1e2"] = [=](IconSketch& s, bool) {
        // The two planes share the edge from (13, 26) to (21, 20), and the arc is centred on its
        // front end.
        s.Pen(Black).IconQuad({3, 26}, {13, 26}, {21, 20}, {11, 20}).IconQuad({13, 26}, {21, 20}, {26, 6}, {18, 12});
        s.Pen(Green, 2).IconArc(13, 26, 10, 10, -75, -15, 5);
        alpha(s, 24, 18);
    };
    t["Pmwigeb"] = [=](IconSketch& s, bool) {
        s.Pen(Black);
        Plane(s, 2, 28, 18, 9, 8);
        s.IconLine(12, 24, 26, 4);
        // The line rises 20 units over 14, which is 55 degrees, and the arc starts at that angle;
        // the two must be changed together.
        s.Pen(Green, 2).IconArc(12, 24, 9, 9, -55, 0, 5);
        alpha(s, 22, 12);
    };
}

}  // namespace

void AddOperationIcons(IconTable& table) {
    // Every name is set in only one of the four groups, so the order of the calls is free.
    TransformIcons(table);
    ModelIcons(table);
    BoringIcons(table);
    MeasureIcons(table);
}

}  // namespace kiv::icon_parts
