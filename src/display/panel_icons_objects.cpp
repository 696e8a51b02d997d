// Object commands, text objects and groups.
#include <functional>
#include <utility>

#include "display/panel_icon_parts.h"
#include "display/panel_icons.h"

namespace kiv::icon_parts {

namespace {

using namespace icon_colours;

// The front face spans 11 units from the lower left corner and the depth adds 5 to the right and
// upwards. With (3, 28) the front covers x 3 to 14 and y 17 to 28, and the rear corner is at (19,
// 12).
void SmallBox(IconSketch& s, IconRgb edge, int left, int bottom) {
    FilledBox(s, edge, LightBlue, left, bottom, 11, 11, 5);
}

// The point is the centre, with arms of 4 units. The sketch keeps the thick red pen afterwards, so
// whatever is drawn next must set its own.
void Plus(IconSketch& s, int x, int y) { s.Pen(Red, 2).IconLine(x - 4, y, x + 4, y).IconLine(x, y - 4, x, y + 4); }
void Minus(IconSketch& s, int x, int y) { s.Pen(Red, 2).IconLine(x - 4, y, x + 4, y); }

void ObjectIcons(IconTable& t) {
    t["POinfo"] = [](IconSketch& s, bool) {
        DrawObjectPanelIcon1(s);
        s.Pen(Blue).IconText(20, 1, 15, "?");
    };
    t["POdupl"] = [](IconSketch& s, bool) {
        SmallBox(s, Blue, 3, 28);
        s.Pen(Black).IconText(18, 2, 11, "x").IconText(22, 13, 11, "2");
    };
    t["PFdupl"] = [](IconSketch& s, bool) {
        s.Pen(Red);
        FilledPolygon(s, {{3, 27}, {15, 27}, {20, 20}, {8, 20}}, {11, 24}, LightRed);
        s.Pen(Black).IconText(18, 2, 11, "x").IconText(22, 13, 11, "2");
    };
    t["POaus"] = [](IconSketch& s, bool) {
        SmallBox(s, Blue, 3, 28);
        // The same size and depth as SmallBox, but outline only, so the grey box reads as the one
        // taken away. It comes after the blue box so that its lines do not divide the blue faces
        // before they are filled.
        s.Pen(Grey).IconBox(15, 17, 11, 11, 5);
        Minus(s, 22, 25);
    };
    t["POrest"] = [](IconSketch& s, bool) {
        s.Pen(Grey).IconBox(3, 28, 11, 11, 5);
        SmallBox(s, Blue, 15, 17);
        Minus(s, 8, 8);
    };
    t["POein"] = [](IconSketch& s, bool) {
        SmallBox(s, Blue, 3, 28);
        SmallBox(s, Blue, 15, 17);
        Plus(s, 24, 25);
    };
    t["POloesch"] = [](IconSketch& s, bool) {
        FilledBox(s, Blue, LightBlue, 5, 27, 16, 16, 7);
        Cross(s, 6, 6, 26, 26);
    };
    t["Pofarb"] = [](IconSketch& s, bool) {
        s.Pen(Red, 2).IconBox(4, 27, 14, 14, 6);
        s.Pen(Black);
        FilledPolygon(s, {{23, 20}, {28, 20}, {28, 25}, {23, 25}}, {25, 22}, Red);
        FilledPolygon(s, {{23, 13}, {28, 13}, {28, 18}, {23, 18}}, {25, 15}, Blue);
    };
    t["Psflf"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconBox(5, 27, 16, 16, 7);
        // The front face covers x 5 to 21 and y 11 to 27, the top lies above it and the side to
        // its right. One seed falls in each, and the box edges keep the three colours apart.
        s.FillIconArea(13, 19, LightRed).FillIconArea(16, 7, LightBlue).FillIconArea(24, 16, Green);
    };
    t["Pspei"] = [](IconSketch& s, bool) {
        SmallBox(s, Blue, 3, 16);
        s.Pen(Black).IconQuad({12, 18}, {28, 18}, {28, 28}, {12, 28}).IconQuad({16, 18}, {24, 18}, {24, 22}, {16, 22});
        s.IconLine(20, 8, 20, 15).IconLine(20, 15, 18, 13).IconLine(20, 15, 22, 13);
    };
    t["Poeff"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconPolyline({{3, 28}, {3, 12}, {8, 12}, {10, 14}, {20, 14}, {20, 28}, {3, 28}});
        s.FillIconArea(10, 22, {255, 230, 140});
        SmallBox(s, Blue, 17, 13);
    };
    t["Ptransp"] = [](IconSketch& s, bool) {
        s.Pen(Blue);
        FilledPolygon(s, {{4, 12}, {20, 12}, {20, 28}, {4, 28}}, {8, 24}, LightBlue);
        s.IconQuad({12, 4}, {28, 4}, {28, 20}, {12, 20});
        // The overlap, x 12 to 20 and y 12 to 20, is already light blue from the first square. The
        // seed at (16, 16) repaints it, so the second square is pale throughout while the edges of
        // the first show through it.
        s.FillIconArea(24, 8, PaleBlue).FillIconArea(16, 16, PaleBlue);
    };
    const auto points = [](IconSketch& s, IconRgb colour) {
        s.Pen(colour).IconPointMarker(6, 8).IconPointMarker(14, 14).IconPointMarker(8, 22).IconPointMarker(20, 6);
    };
    // The helper is captured by value because the stored drawer outlives this function; a
    // reference to the local lambda would dangle when the drawer is called.
    t["PPaus"] = [=](IconSketch& s, bool) {
        points(s, Grey);
        Minus(s, 23, 24);
    };
    t["PPloe"] = [=](IconSketch& s, bool) {
        points(s, Black);
        Cross(s, 18, 18, 28, 28);
    };
    t["Plst"] = [](IconSketch& s, bool) {
        s.Pen(Black, 1).IconLine(4, 7, 28, 7).Pen(Black, 2).IconLine(4, 15, 28, 15).Pen(Black, 4).IconLine(4, 24, 28, 24);
    };
    t["Pgruw"] = [](IconSketch& s, bool) {
        GroupSymbol(s);
        s.Pen(Red).IconArrow(14, 26, 14);
    };
}

void TextIcons(IconTable& t) {
    // The colour tells the state of the text, grey where it is taken away and blue otherwise. The
    // helper leaves its pen set, so marks added afterwards choose their own.
    const auto text = [](IconSketch& s, IconRgb colour) { s.Pen(colour).IconText(2, 3, 12, "Text"); };
    t["Ptexaus"] = [=](IconSketch& s, bool) {
        text(s, Grey);
        Minus(s, 22, 24);
    };
    t["Ptexloe"] = [=](IconSketch& s, bool) {
        text(s, Blue);
        Cross(s, 16, 18, 26, 28);
    };
    t["Ptexaen"] = [](IconSketch& s, bool) {
        s.Pen(Blue).IconText(3, 2, 11, "abc");
        s.Pen(Red).IconText(3, 15, 11, "def");
    };
    t["Ptexein"] = [=](IconSketch& s, bool) {
        text(s, Blue);
        Plus(s, 22, 23);
    };
    t["Ptexneu"] = [=](IconSketch& s, bool) {
        text(s, Blue);
        s.Pen(Red, 2).IconPointMarker(22, 23);
    };
}

void GroupIcons(IconTable& t) {
    // Wraps a picture so that the group symbol is drawn first and the extra mark over it, with the
    // language flag handed on. The wrapper copies extra: the parameter refers to a temporary that
    // is gone once the table entry has been built.
    const auto group = [](const char* name, const std::function<void(IconSketch&, bool)>& extra) {
        return std::make_pair(std::string(name), IconDrawer([extra](IconSketch& s, bool english) {
                                  GroupSymbol(s);
                                  extra(s, english);
                              }));
    };
    const auto padlock = [](IconSketch& s, bool open) {
        s.Pen(Black).IconQuad({18, 19}, {28, 19}, {28, 28}, {18, 28});
        // With y pointing down, 180 to 360 degrees is the upper half, and the shackle ends on the
        // body at (27, 19). Open, it stops at 300 degrees, about (25, 14.7), and hangs free above
        // the body.
        s.IconArc(23, 19, 4, 5, 180, open ? 300 : 360, 6);
    };
    const std::pair<std::string, IconDrawer> entries[] = {
        group("Igrneu", [](IconSketch& s, bool) { s.Pen(Red, 2).IconPointMarker(24, 24); }),
        group("Igruakt", [](IconSketch& s, bool) { s.Pen(Red, 2).IconPolyline({{18, 24}, {22, 28}, {29, 18}}); }),
        group("Igrumb", [](IconSketch& s, bool english) {
            // The one drawer here that reads the flag. The words differ in length, so a change to
            // the font size or position has to be checked in both languages.
            s.Pen(Blue).IconText(2, 10, 10, english ? "new" : "neuer").IconText(2, 20, 10, english ? "name" : "Name");
        }),
        group("Igraus", [](IconSketch& s, bool) { Minus(s, 24, 25); }),
        group("Igrrest", [](IconSketch& s, bool) {
            s.Pen(Grey).IconQuad({22, 4}, {28, 4}, {28, 10}, {22, 10});
            Minus(s, 24, 25);
        }),
        group("Igrein", [](IconSketch& s, bool) { Plus(s, 24, 25); }),
        group("Igrloe", [](IconSketch& s, bool) { s.Pen(Red).IconLine(28, 28, 14, 14).IconLine(14, 28, 28, 14); }),
        group("Igrspei", [](IconSketch& s, bool) {
            s.Pen(Black).IconQuad({18, 18}, {28, 18}, {28, 28}, {18, 28}).IconQuad({20, 18}, {26, 18}, {26, 22},
                                                                                   {20, 22});
        }),
        group("Ifarbe", [](IconSketch& s, bool) {
            s.Pen(Black);
            FilledPolygon(s, {{20, 20}, {28, 20}, {28, 28}, {20, 28}}, {24, 24}, Red);
        }),
        group("Ils", [](IconSketch& s, bool) { s.Pen(Black, 3).IconLine(16, 27, 29, 27); }),
        group("Itransp", [](IconSketch& s, bool) {
            s.Pen(Blue).IconQuad({18, 18}, {28, 18}, {28, 28}, {18, 28});
            s.FillIconArea(23, 23, PaleBlue);
        }),
        group("Isperr", [=](IconSketch& s, bool) { padlock(s, false); }),
        group("Ientsp", [=](IconSketch& s, bool) { padlock(s, true); }),
    };
    // The array is local and its elements are const, so the table receives copies of the drawers.
    for (const auto& [name, drawer] : entries) t[name] = drawer;
    t["Igrwechs"] = [](IconSketch& s, bool) {
        // Set up outside the array because the group helper calls GroupSymbol without a second
        // argument, and this picture passes false.
        GroupSymbol(s, false);
        s.Pen(Red).IconArrow(10, 24, 16).IconLine(10, 24, 10, 16);
    };
}

}  // namespace

void AddObjectIcons(IconTable& table) {
    // Names do not repeat among the three groups, so their order has no effect on the table.
    ObjectIcons(table);
    TextIcons(table);
    GroupIcons(table);
}

}  // namespace kiv::icon_parts
