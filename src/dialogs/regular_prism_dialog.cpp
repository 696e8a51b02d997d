// The regular prism and pyramid: n corners on a circle of radius r or with a
// side s (either one; the other is filled in), height h, standing on an axis.

#include <cmath>
#include <stdexcept>

#include "core/number_format.h"
#include "core/text_case.h"
#include "core/vectors.h"
#include "dialogs/dialog_lines.h"
#include "dialogs/solid_dialogs.h"

namespace kiv {

namespace {

bool Given(const DialogEntries& e, const char* field) { return !Trim(e.text(field)).empty(); }

bool Plain(const std::string& text) {
    Extended value = 0;
    return TryParseNumber(text, value);
}

std::string& TextOf(DialogEntries& e, const std::string& field) {
    for (size_t i = 0; i < e.fieldNames.size(); ++i)
        if (e.fieldNames[i] == field) return e.texts[i];
    throw std::out_of_range("no field " + field);
}

// The side of the regular n-gon with circumradius 1.
Extended UnitSide(Extended n) { return 2 * std::sin(Pi / n); }

CheckFailure Refusal(const char* field, int message) { return {field, message, {}, 10}; }

std::optional<CheckFailure> CornerCount(const DialogEntries& e) {
    const Extended n = e.value("tn");
    if (n < 3 || n != static_cast<Extended>(RoundHalfEven(n))) return Refusal("tn", 109);
    return std::nullopt;
}

// Radius and side both given must describe the same polygon.
std::optional<CheckFailure> RadiusMatchesSide(const DialogEntries& e) {
    if (!Given(e, "tr") || !Given(e, "ts")) return std::nullopt;
    if (std::fabs(e.value("tr") - e.value("ts") / UnitSide(e.value("tn"))) > Epsilon) return Refusal("tr", 110);
    return std::nullopt;
}

// The focus goes to the size that is missing; an empty side beside a radius is no fault.
std::optional<CheckFailure> NonZeroSize(const DialogEntries& e) {
    if (std::fabs(e.value("tr")) < Epsilon && std::fabs(e.value("ts")) < Epsilon) return Refusal("tr", 111);
    if (std::fabs(e.value("th")) < Epsilon) return Refusal("th", 111);
    return std::nullopt;
}

// The missing one of radius and side, as a number when the given one is a
// number, else as a formula of it that follows its variables.
void CompleteRadiusOrSide(DialogEntries& e) {
    const Extended n = e.value("tn");
    const std::string count = CountText(n);
    if (std::fabs(e.value("tr")) < Epsilon) {
        const std::string side = e.text("ts");
        TextOf(e, "tr") = Plain(side) ? Trim(FormatNumberDefault(e.value("ts") / UnitSide(n)))
                                      : "(" + side + ")/2/sin(180/(" + count + "))";
    } else if (std::fabs(e.value("ts")) < Epsilon) {
        const std::string radius = e.text("tr");
        TextOf(e, "ts") = Plain(radius) ? Trim(FormatNumberDefault(e.value("tr") * UnitSide(n)))
                                        : "(" + radius + ")*2*sin(180/(" + count + "))";
    }
}

std::vector<std::string> PrismLines(const DialogEntries& e) {
    std::vector<std::string> lines;
    // A side that is a formula keeps the scaling, so that the solid follows it.
    std::optional<std::string> scaling = ScalingLine(e, {"tr", "tr", "th"});
    if (!scaling && !Plain(e.text("ts"))) scaling = ParameterLine("S", {e.text("tr"), e.text("tr"), e.text("th")});
    if (scaling) lines.push_back(*scaling);
    for (std::string& l : AxisLines(e)) lines.push_back(l);
    return lines;
}

DialogDescription MakeRegularPrism(bool pyramid) {
    DialogDescription d;
    d.windowName = "TFregprisma";
    d.caption = pyramid ? Caption{"regelmäßige Pyramide", "regular pyramid"}
                        : Caption{"regelmäßiges Prisma", "regular prism"};
    d.menuItem = pyramid ? "Pyramide" : "Prisma";
    d.fields = {{"tn", 1, "3", {"&Eckenzahl n:", "&corners n:"}, {3, 200, 1}},
                {"tr", 2, "1", {"Umkreis&radius r:", "circum&radius r:"}, {}, true},
                {"ts", 3, "", {"&Seite s:", "&side s:"}, {}, true},
                {"th", 4, "2", {"&Höhe h:", "&height h:"}, {}, true}};
    const Caption solid{"Volumen", "solid"};
    d.choices = {pyramid ? ChoiceSpec{"modell", {"Modell", "model"}, {{" nur Mantel", "only mantle"}, solid}, 1}
                         : ChoiceSpec{"modell",
                                      {"Modell", "model"},
                                      {{"nur Mantel", "only mantle"},
                                       {"Grundfläche u. Mantel", "groundfacet and mantle"},
                                       solid},
                                      2},
                 {"RGxyz", {"auf - Achse", "on - axis"}, {{"x", "x"}, {"y", "y"}, {"z", "z"}}, 2, true}};
    d.oneOfFields = {"tr", "ts"};
    d.checks = {CornerCount, RadiusMatchesSide, NonZeroSize};
    d.complete = CompleteRadiusOrSide;
    d.keyword = [pyramid](const DialogEntries& e) {
        return (pyramid ? "PY" : "PR") + CountText(e.value("tn")) + "G" + std::to_string(e.choice("modell"));
    };
    d.parameterLines = PrismLines;
    d.infoMessage = 5;
    return d;
}

}  // namespace

const DialogDescription& RegularPrismDialog() {
    static const DialogDescription d = MakeRegularPrism(false);
    return d;
}
const DialogDescription& RegularPyramidDialog() {
    static const DialogDescription d = MakeRegularPrism(true);
    return d;
}

}  // namespace kiv
