// Project commands: files, exports, undo and redo.
#include "display/panel_icon_parts.h"
#include "display/panel_icons.h"

namespace kiv::icon_parts {

namespace {

using namespace icon_colours;

void Page(IconSketch& s) {
    s.Pen(Black).IconPolyline({{8, 3}, {20, 3}, {25, 8}, {25, 28}, {8, 28}, {8, 3}}).IconPolyline({{20, 3}, {20, 8},
                                                                                                   {25, 8}});
    s.FillIconArea(16, 16, White);
}

// The format's short name stands in blue below a black arrow; format only has to stay valid for
// the call.
void ExportIcon(IconSketch& s, const char* format) {
    s.Pen(Black).IconArrow(5, 9, 22);
    s.Pen(Blue).IconText(2, 16, 10, format);
}

// Undo and redo: an arrow below the small picture, with a second head for
// going back to the start.
void StepIcon(IconSketch& s, int direction, bool toStart) {
    // The small picture comes first, so that the red arrow lies on top of it.
    DrawProjectPanelIcon(s);
    s.Pen(Red, 2);
    // Only the sign of direction counts. Going back, the arrow starts at x 27 with the signed
    // length -20; going forward, it starts at 5 with 20. toStart has an effect only on the way
    // back: two strokes meeting at (11, 25) form the second head.
    if (direction < 0) {
        s.IconArrow(27, 25, -20);
        if (toStart) s.IconLine(11, 25, 15, 21).IconLine(11, 25, 15, 29);
    } else {
        s.IconArrow(5, 25, 20);
    }
}

// Each entry is a function that draws when it is called, not while the table is filled. Its flag
// asks for English wording; of the icons here only Pdfx reads it.
void FileIcons(IconTable& t) {
    t["Pneuproj"] = [](IconSketch& s, bool) {
        Page(s);
        s.Pen(Red, 2).IconPointMarker(16, 17);
    };
    t["Pprojoeff"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconPolyline({{3, 27}, {3, 9}, {9, 9}, {11, 11}, {26, 11}, {26, 27}, {3, 27}});
        // The fill comes before the front flap's lines: drawn earlier, they would cut the body in
        // two and the colour would stop at them.
        s.FillIconArea(14, 19, {255, 230, 140});
        s.Pen(Black).IconLine(3, 27, 8, 16).IconLine(8, 16, 29, 16).IconLine(29, 16, 26, 27);
    };
    t["Pprojspei"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconPolyline({{4, 4}, {25, 4}, {28, 7}, {28, 28}, {4, 28}, {4, 4}});
        s.FillIconArea(16, 16, Blue);
        s.Pen(Black);
        FilledPolygon(s, {{9, 4}, {23, 4}, {23, 12}, {9, 12}}, {16, 8}, Grey);
        FilledPolygon(s, {{8, 17}, {24, 17}, {24, 28}, {8, 28}}, {16, 22}, White);
    };
    t["Pdruck"] = [](IconSketch& s, bool) {
        s.Pen(Black);
        FilledPolygon(s, {{9, 4}, {23, 4}, {23, 13}, {9, 13}}, {16, 8}, White);
        FilledPolygon(s, {{3, 13}, {29, 13}, {29, 24}, {3, 24}}, {16, 18}, Grey);
        // The lower sheet (y 21 to 29) overlaps the body (y 13 to 24), so it has to be drawn last
        // to lie in front.
        FilledPolygon(s, {{8, 21}, {24, 21}, {24, 29}, {8, 29}}, {16, 25}, White);
    };
    t["Pschatt"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconBox(5, 27, 16, 16, 7);
        // One fill for each visible face of the box, each from a point inside it: the front covers
        // x 5 to 21 and y 11 to 27, the top lies above it and the side to its right. Moving or
        // resizing the box means moving these points too.
        s.FillIconArea(13, 19, {90, 90, 220}).FillIconArea(16, 7, LightBlue).FillIconArea(24, 16, {40, 40, 150});
    };
    t["Pzwisch"] = [](IconSketch& s, bool) {
        s.Pen(Black);
        FilledPolygon(s, {{6, 5}, {26, 5}, {26, 29}, {6, 29}}, {16, 20}, {230, 200, 150});
        FilledPolygon(s, {{11, 3}, {21, 3}, {21, 8}, {11, 8}}, {16, 5}, Grey);
        s.Pen(Blue).IconText(7, 13, 9, "EMF");
    };
    t["PBKS"] = [](IconSketch& s, bool) {
        s.Pen(Red).IconLine(10, 18, 10, 4).IconLine(10, 18, 26, 18).IconLine(10, 18, 3, 25);
        s.IconText(2, 9, 9, "x").Pen(Black).IconText(10, 19, 10, "BKS");
    };
    t["Pvar"] = [](IconSketch& s, bool) {
        s.Pen(Black).IconText(2, 1, 9, "a = . . .").IconText(2, 11, 9, "b = . . .").IconText(2, 21, 9, "c1 =  . .");
    };
    t["pprot"] = [](IconSketch& s, bool) {
        Page(s);
        s.Pen(Black);
        for (int y = 11; y <= 23; y += 4) s.IconLine(11, y, 21, y);
        s.Pen(Red, 2).IconLine(17, 27, 28, 14);
    };
    t["Plesez"] = [](IconSketch& s, bool) {
        Page(s);
        s.Pen(Red);
        FilledPolygon(s, {{12, 2}, {18, 2}, {18, 16}, {15, 13}, {12, 16}}, {15, 7}, Red);
    };
    t["Pgru"] = [](IconSketch& s, bool) {
        GroupSymbol(s);
        s.Pen(Blue).IconText(15, 19, 10, "M");
    };
    t["Pdfx"] = [](IconSketch& s, bool english) {
        // The longer English word gets the smaller size 8, the short German one 10.
        s.Pen(Black).IconText(1, 3, english ? 8 : 10, english ? "Function" : "Funkt.");
        s.IconText(2, 16, 10, english ? "values" : "Werte");
    };
}

void ExportIcons(IconTable& t) {
    const std::pair<const char*, const char*> formats[] = {
        {"Pwrl", "VRML"}, {"Pemf", "E M F"}, {"Pdxf", "D X F"}, {"Pbmp", "B M P"},
        {"Pjpg", "J P G"}, {"PPng", "P N G"}, {"Pstl", "S T L"}, {"PU3D", "U3D"},
    };
    for (const auto& [name, format] : formats) {
        // The function keeps its own copy of the text, since it is called long after this loop's
        // variables are gone.
        const std::string label = format;
        t[name] = [label](IconSketch& s, bool) { ExportIcon(s, label.c_str()); };
    }
}

void HistoryIcons(IconTable& t) {
    t["Panf"] = [](IconSketch& s, bool) { StepIcon(s, -1, true); };
    t["Pzruck"] = [](IconSketch& s, bool) { StepIcon(s, -1, false); };
    t["Pvor"] = [](IconSketch& s, bool) { StepIcon(s, 1, false); };
    t["Pneuz"] = [](IconSketch& s, bool) {
        // The arc covers 300 of 360 degrees and begins near (21, 7), at 16 + 10 cos(-60°) and 16 +
        // 10 sin(-60°); the two lines of the arrow head meet there.
        s.Pen(Blue, 2).IconArc(16, 16, 10, 10, -60, 240, 16);
        s.IconLine(21, 7, 22, 2).IconLine(21, 7, 26, 8);
    };
}

}  // namespace

// The three groups use different names, so the order of these calls does not matter.
void AddProjectIcons(IconTable& table) {
    FileIcons(table);
    ExportIcons(table);
    HistoryIcons(table);
}

}  // namespace kiv::icon_parts
