/*
 * Describes the polygon and spline dialog as static data, built once on first use, together with a
 * check on the number of parts. An entry's place in the field and choice lists is its index in the
 * SplineField and SplineChoice enums, so lists and enums must change together. Captions are pairs,
 * German first and English second.
 */
#include "dialogs/spline_dialog_description.h"

#include <cmath>

#include "dialogs/dialog_lines.h"

namespace kiv {

namespace {

std::optional<CheckFailure> PartsAreWhole(const DialogEntries& e) {
    // The entry is a real number, so wholeness is tested with a tolerance: 8 passes, while 2.5
    // lies 0.5 from the nearest integer and is refused. The lower bound has no tolerance.
    const Extended n = e.value("z2");
    if (n >= 1 && std::fabs(n - std::round(n)) < Epsilon) return std::nullopt;
    return Refusal("z2", 0, "n = 1,2,3,...");
}

DialogDescription Make() {
    DialogDescription d;
    d.windowName = "FSpline";
    d.caption = {"Polygon, Spline", "Polygon, Spline"};
    d.menuItem = "Polygon1";
    // The starting texts 0, 0, 1, 0 are the plane z = 0, the same values PlaneEditsForChoice gives
    // for choice 0.
    d.fields = {
        {"Eda", 0, "0", {"a", "a"}, {}, false},
        {"EDb", 0, "0", {"b", "b"}, {}, false},
        {"EDc", 0, "1", {"c", "c"}, {}, false},
        {"EDd", 0, "0", {"d", "d"}, {}, false},
        {"z2", 1, "8", {"jedes &Segment in", "divide each &segment in"}, {}, false},
    };
    // The items of KEb stand in the order of the plane codes 0 to 4 used by spline_plane.cpp;
    // moving one would select a different plane.
    d.choices = {
        {"KEb",
         {"&Polygon", "&polygon"},
         {{"// [xy] - Ebene", "// [xy] - plane"},
          {"// [yz] - Ebene", "// [yz] - plane"},
          {"// [zx] - Ebene", "// [zx] - plane"},
          {"in beliebiger Ebene", "in any plane"},
          {"im R3", "in space"}},
         0},
        {"Chgeschl", {"Polygon (Spline) schlie&ßen", "cl&ose polygon (spline)"}, {}, 0, false, true},
        {"CHglaett", {"&glätten", "s&mooth"}, {}, 0, false, true},
        {"RGtyp",
         {"&Interpolation", "&interpolation"},
         {{"kubische Spline Interpolation", "cubic spline interpolation"}, {"Bezier", "Bezier"}},
         0},
    };
    d.checks = {PartsAreWhole};
    return d;
}

}  // namespace

const DialogDescription& SplineDialogDescription() {
    static const DialogDescription description = Make();
    return description;
}

const SplineDialogTexts& SplineTexts() {
    static const SplineDialogTexts texts{
        {"P&unkte Pi(xi, yi, zi):", "p&oints Pi(xi, yi, zi):"},
        {"Gleichung der Ebene:   ax + by + cz = d", "equation of the plane:   ax + by + cz = d"},
        {"Polygon zeichnen", "draw polygon"},
        {"Polygon ändern", "change polygon"},
        {"wähle   Ebene", "select   plane"},
        {"erw.Punktfang", "erw.Punktfang"},
        {"Teile teilen", "parts"},
        {"sch&ließen", "&close"},
        {"zeichne ein Polygon, beende mit <ENTER>", "draw a polygon, exit by hitting <ENTER>"},
        {"wähle Ebene..., wähle Strecke oder 1.Punkt..., abbrechen <esc>",
         "select plane..., select line or 1.point..., cancel <esc>"},
    };
    return texts;
}

}  // namespace kiv
