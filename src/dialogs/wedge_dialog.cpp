// The wedge: a unit wedge of the catalogue whose slope falls to the chosen
// side, sized by a scaling line, with a sketch of that side's wedge.

#include <algorithm>

#include "dialogs/dialog_lines.h"
#include "dialogs/solid_dialogs.h"

namespace kiv {

namespace {

using Points = std::vector<std::pair<int, int>>;

SketchStroke Visible(Points p) { return {std::move(p), true, 2, false}; }
SketchStroke Hidden(Points p) { return {std::move(p), true, 1, true}; }
SketchStroke Black(Points p) { return {std::move(p), false, 1, false}; }

// The slope to the right or left: x runs to the front left, y to the right.
DialogSketch SideSketch(bool left) {
    DialogSketch s{130, 120, {}, {}};
    s.strokes = {left ? Visible({{50, 50}, {20, 90}, {50, 90}, {50, 50}, {90, 10}, {90, 50}, {50, 90}})
                      : Visible({{20, 50}, {20, 90}, {50, 90}, {20, 50}, {60, 10}, {90, 50}, {50, 90}}),
                 left ? Black({{55, 15}, {55, 43}}) : Black({{55, 35}, {55, 50}}),
                 Black({{35, 90}, {20, 105}}),
                 Black({{70, 70}, {100, 70}}),
                 left ? Hidden({{90, 10}, {60, 50}, {90, 50}}) : Hidden({{60, 10}, {60, 50}, {90, 50}}),
                 Hidden({{60, 50}, {20, 90}}),
                 Black({{35, 90}, {55, 70}, {70, 70}}),
                 left ? Black({{55, 70}, {55, 47}}) : Black({{55, 70}, {55, 50}})};
    s.letters = {{53, left ? 0 : 20, "z"}, {21, 100, "x"}, {95, 60, "y"}};
    return s;
}

// The slope to the front or back.
DialogSketch FrontSketch(bool back) {
    DialogSketch s{130, 120, {}, {}};
    s.strokes = {back ? Visible({{85, 80}, {5, 80}, {5, 30}, {85, 30}, {85, 80}, {105, 60}, {85, 30}})
                      : Visible({{85, 80}, {5, 80}, {25, 20}, {105, 20}, {85, 80}, {105, 60}, {105, 20}}),
                 back ? Black({{55, 15}, {55, 28}}) : Black({{55, 35}, {55, 50}}),
                 Black({{45, 80}, {35, 90}}),
                 Black({{95, 70}, {105, 70}}),
                 Hidden({{5, 80}, {25, 60}, {105, 60}}),
                 back ? Hidden({{25, 60}, {5, 30}}) : Hidden({{25, 60}, {25, 20}}),
                 Black({{45, 80}, {55, 70}, {95, 70}}),
                 back ? Black({{55, 70}, {55, 30}}) : Black({{55, 70}, {55, 50}})};
    s.letters = {{back ? 57 : 53, back ? 0 : 21, "z"}, {34, 90, "x"}, {105, 68, "y"}};
    return s;
}

// A negative length or width would turn the slope to the other side: refused
// without a message; a negative height stands the wedge on its head.
std::optional<CheckFailure> NoNegativeBase(const DialogEntries& e) {
    for (const char* field : {"seitex", "Seitey"})
        if (e.value(field) < 0) return Refusal(field);
    return std::nullopt;
}

DialogDescription MakeWedge() {
    DialogDescription d;
    d.windowName = "TFkeil";
    d.caption = {"Keil", "Wedge"};
    d.menuItem = "Keil1";
    d.fields = {LengthField("seitex", 1, "3", {"Länge(&x):", "Length(&x):"}),
                LengthField("Seitey", 2, "1", {"Breite(&y):", "Width(&y):"}),
                LengthField("Seitez", 3, "2", {"Höhe(&z):", "Height(&z):"})};
    d.choices = {{"RGABS",
                  {"Abschrägung", "slope"},
                  {{"rechts", "right"}, {"links", "left"}, {"vorne", "front"}, {"hinten", "back"}},
                  0}};
    d.checks = {NonZeroProduct({"seitex", "Seitey", "Seitez"}, 97), NoNegativeBase};
    d.keyword = [](const DialogEntries& e) {
        static const char* const keywords[] = {"EKR", "EKL", "EKV", "EKH"};
        return std::string(keywords[std::clamp(e.choice("RGABS"), 0, 3)]);
    };
    d.parameterLines = [](const DialogEntries& e) {
        const std::optional<std::string> s = ScalingLine(e, {"seitex", "Seitey", "Seitez"});
        return s ? std::vector<std::string>{*s} : std::vector<std::string>{};
    };
    // The slope's fall runs along the length.
    d.fieldLabels = [](const std::vector<int>& choices) {
        const bool sideways = choices.empty() || choices[0] < 2;
        const Caption length{"Länge(&x):", "Length(&x):"}, width{"Breite(&y):", "Width(&y):"};
        if (sideways) return std::vector<Caption>{length, width, {"Höhe(&z):", "Height(&z):"}};
        return std::vector<Caption>{{"Breite(&x):", "Width(&x):"}, {"Länge(&y):", "Length(&y):"},
                                    {"Höhe(&z):", "Height(&z):"}};
    };
    d.sketch = [](const std::vector<int>& choices) {
        const int side = choices.empty() ? 0 : choices[0];
        return side < 2 ? SideSketch(side == 1) : FrontSketch(side == 3);
    };
    return d;
}

}  // namespace

const DialogDescription& WedgeDialog() {
    static const DialogDescription d = MakeWedge();
    return d;
}

}  // namespace kiv
