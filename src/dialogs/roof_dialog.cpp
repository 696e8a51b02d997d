/*
 * Describes the roof dialog and turns its entries into a keyword and transformation lines. Height
 * and inclination are tied by height = tan(angle) * half span, where RoofHalfSpan picks the side
 * that counts for the chosen model. The checks test the sides, then the given values, then their
 * agreement; completion fills in the missing one. RoofLines needs the height text, so it depends
 * on completion when the user typed just the angle.
 */
#include "dialogs/roof_dialog.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/message_catalogue.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/vectors.h"
#include "dialogs/dialog_lines.h"

namespace kiv {

namespace {

using Lines = std::vector<std::string>;

constexpr Extended DegreesPerRadian = 180 / std::numbers::pi_v<Extended>;

// Index 1 of the "Modell" group; the info message below tests the same index by position.
bool HipRoof(const DialogEntries& e) { return e.choice("Modell") == 1; }
bool Given(const DialogEntries& e, const char* field) { return !Trim(e.text(field)).empty(); }

std::string& TextOf(DialogEntries& e, const std::string& field) {
    for (size_t i = 0; i < e.fieldNames.size(); ++i)
        if (e.fieldNames[i] == field) return e.texts[i];
    throw std::out_of_range("no field " + field);
}

Extended HalfSpan(const DialogEntries& e) { return RoofHalfSpan(e.value("seitex"), e.value("Seitey"), HipRoof(e)); }

// Shown as plain text beside the dialog; the focus stays where it is.
CheckFailure Says(std::string text) { return {"", 0, std::move(text), 15}; }

std::optional<CheckFailure> SidesPositive(const DialogEntries& e) {
    if (e.value("seitex") < Epsilon || e.value("Seitey") < Epsilon) return Says(MessageText(60));
    return std::nullopt;
}

// An empty field passes here, so that one of the two can be left out; a given one has to be
// positive.
std::optional<CheckFailure> HeightOrAnglePositive(const DialogEntries& e) {
    if ((Given(e, "Seitez") && e.value("Seitez") < Epsilon) || (Given(e, "Winkel") && e.value("Winkel") < Epsilon))
        return Says(MessageText(61));
    return std::nullopt;
}

// A face at 90 degrees or steeper has no finite or no upright height.
std::optional<CheckFailure> AngleBelowRight(const DialogEntries& e) {
    if (Given(e, "Winkel") && e.value("Winkel") >= 90 - Epsilon)
        return Says(prefs().CurrentLanguage == 1 ? "Neigungswinkel: 0 < w < 90 !" : "inclination: 0 < w < 90 !");
    return std::nullopt;
}

// Compares the two when both are above Epsilon. At width 1 the half span is 0.5, so 45 degrees
// asks for a height of 0.5.
std::optional<CheckFailure> HeightMatchesAngle(const DialogEntries& e) {
    const Extended z = e.value("Seitez"), w = e.value("Winkel");
    if (z > Epsilon && w > Epsilon && std::fabs(z - std::tan(w / DegreesPerRadian) * HalfSpan(e)) > Epsilon)
        return Says(MessageText(99));
    return std::nullopt;
}

// A height above Epsilon wins and the angle is recomputed from it; otherwise the height comes from
// the angle. Height 1 over a half span of 1 gives 45 degrees, and 45 degrees gives height 1 back.
void CompleteHeightOrAngle(DialogEntries& e) {
    const Extended b = HalfSpan(e), z = e.value("Seitez");
    if (z > Epsilon)
        TextOf(e, "Winkel") = Trim(FormatNumberDefault(std::atan2(2 * z, 2 * b) * DegreesPerRadian));
    else
        TextOf(e, "Seitez") = Trim(FormatNumberDefault(std::tan(e.value("Winkel") / DegreesPerRadian) * b));
}

// A hip roof over a square has no ridge and takes the pyramid keyword "QPZ". The comparison is
// exact, as in RoofLines, so that keyword and lines pick the same case.
std::string Keyword(const DialogEntries& e) {
    return HipRoof(e) && e.value("seitex") == e.value("Seitey") ? "QPZ" : "EK";
}

// The typed texts go into the lines, so formulas in them are kept; the values serve just to choose
// the case. The parentheses hold a sum such as "a+b" together inside a product or quotient.
Lines RoofLines(const DialogEntries& e) {
    const std::string x = e.text("seitex"), y = e.text("Seitey"), z = e.text("Seitez");
    const Extended xv = e.value("seitex"), yv = e.value("Seitey");
    const std::optional<std::string> scaling = ScalingLine(e, {"seitex", "Seitey", "Seitez"});
    Lines lines;
    if (!HipRoof(e)) {
        if (scaling) lines.push_back(*scaling);
        lines.push_back("  Sxy(0,0.5*(" + y + ")," + z + ")");
    } else if (xv > yv) {
        // The last line narrows x at height z by 1 - y/x. For x = 2 and y = 1 the factor is 0.5,
        // which leaves a ridge of 2*0.5 = 1, the difference of the sides, so that the four faces
        // rise equally steeply.
        lines = {"  S(" + x + "," + y + "," + z + ")", "  Sxy(0,0.5*(" + y + ")," + z + ")",
                 "  Sz(1 - (" + y + ")/(" + x + "), 1, " + z + ")"};
    } else if (xv < yv) {
        // Built along x and turned a quarter turn about the z axis.
        lines = {"  S(" + y + "," + x + "," + z + ")", "  Sxy(0, 0.5*(" + x + "), " + z + ")",
                 "  Sz(1 - (" + x + ")/(" + y + "),1, " + z + ")", "  D(0,0,90)"};
    } else if (scaling) {
        lines.push_back(*scaling);
    }
    return lines;
}

DialogDescription MakeRoof() {
    DialogDescription d;
    d.windowName = "TFdaecher";
    d.caption = {"Dächer", "Housetops"};
    d.menuItem = "Dcher1";
    // The offered values agree with each other: for both models the half span is 0.5, and 45
    // degrees gives the height 0.5.
    d.fields = {{"seitex", 1, "2", {"&Länge (x>0):", "&length (x>0):"}, {}, true},
                {"Seitey", 2, "1", {"&Breite (y>0):", "&width (y>0):"}, {}, true},
                {"Seitez", 3, "0.5", {"&Höhe (z>0):", "&height (z>0):"}, {}, true},
                DialogField("Winkel", 4, "45", {"&Neigungswinkel (0<w<90) Grad:", "&inclination (0<w<90) degrees:"})};
    d.choices = {{"Modell", {"&Modell", "&model"}, {{"Satteldach", "gable roof"}, {"Walmdach", "hip roof"}}, 0},
                 {"CWKS", {"WKS", "WKS"}, {}, 1, false, true, true}};
    d.oneOfFields = {"Seitez", "Winkel"};
    // The angle limit stands before the match, whose tangent is of no use at 90 degrees or beyond.
    d.checks = {SidesPositive, HeightOrAnglePositive, AngleBelowRight, HeightMatchesAngle};
    d.complete = CompleteHeightOrAngle;
    d.keyword = Keyword;
    d.parameterLines = RoofLines;
    // choices[0] is the model because that group is declared first; an empty list counts as the
    // gable roof.
    d.infoMessageOf = [](const std::vector<int>& choices) { return !choices.empty() && choices[0] == 1 ? 222 : 221; };
    d.worldCoordinatesOnly = true;
    return d;
}

}  // namespace

// The ridge of a gable roof runs along x, so y alone sets its span; a hip roof is bounded by the
// shorter side. Sides 2 and 3 give 1.5 as gable and 1 as hip.
Extended RoofHalfSpan(Extended x, Extended y, bool hipRoof) { return (hipRoof ? std::min(x, y) : y) / 2; }

const DialogDescription& RoofDialog() {
    static const DialogDescription d = MakeRoof();
    return d;
}

}  // namespace kiv
