// The regular prism and pyramid: n corners on a circle of radius r or with a
// side s (either one; the other is filled in), height h, standing on an axis.

#include "dialogs/dialog_lines.h"
#include "dialogs/regular_polygon_sizes.h"
#include "dialogs/solid_dialogs.h"
#include "dialogs/solid_size_check.h"

namespace kiv {

namespace {

// The radius scales both directions of the base and the height the third. The axis lines follow
// the scaling, so that the factors act on the solid before it is placed on its axis.
std::vector<std::string> PrismLines(const DialogEntries& e) {
    std::vector<std::string> lines;
    // A side that is a formula keeps the scaling, so that the solid follows it.
    std::optional<std::string> scaling = ScalingLine(e, {"tr", "tr", "th"});
    // ScalingLine may return no line although the side is a formula. The line is then written out
    // from the texts, and a radius completed as a formula of the side stays in it.
    if (!scaling && !IsPlainNumber(e.text("ts")))
        scaling = ParameterLine("S", {e.text("tr"), e.text("tr"), e.text("th")});
    if (scaling) lines.push_back(*scaling);
    for (std::string& l : AxisLines(e)) lines.push_back(l);
    return lines;
}

// One description serves both solids. The pyramid lacks the model with ground facet, so index 1
// means the solid there but ground facet and mantle for the prism; the captions, the counts and
// the keyword have to agree on this numbering.
DialogDescription MakeRegularPrism(bool pyramid) {
    DialogDescription d;
    d.windowName = "TFregprisma";
    d.caption = pyramid ? Caption{"regelmäßige Pyramide", "regular pyramid"}
                        : Caption{"regelmäßiges Prisma", "regular prism"};
    d.menuItem = pyramid ? "Pyramide" : "Prisma";
    // The side is offered empty beside radius 1, so the untouched dialog has one given size and
    // leaves the other to complete.
    d.fields = {{"tn", 1, "3", {"&Eckenzahl n:", "&corners n:"}, {3, 200, 1}},
                {"tr", 2, "1", {"Umkreis&radius r:", "circum&radius r:"}, {}, true},
                {"ts", 3, "", {"&Seite s:", "&side s:"}, {}, true},
                {"th", 4, "2", {"&Höhe h:", "&height h:"}, {}, true}};
    const Caption solid{"Volumen", "solid"};
    d.choices = {pyramid ? ChoiceSpec{"modell", {"Modell", "model"}, {{" nur Mantel", "only mantle"}, solid}, 1}
                         : ChoiceSpec{"modell",
                                      {"Modell", "model"},
                                      {{"nur Mantel", "only mantle"},
                                       {"Grundfläche u. Mantel", "ground facet and mantle"},
                                       solid},
                                      2},
                 {"RGxyz", {"auf - Achse", "on - axis"}, {{"x", "x"}, {"y", "y"}, {"z", "z"}}, 2, true}};
    d.oneOfFields = {"tr", "ts"};
    d.checks = {CornerCountCheck(10), RadiusMatchesSideCheck(10), RadiusOrSideCheck(111, 10),
                NonZeroLength("th", 111, 10), SolidSizeCheck({"tn"}, [pyramid](const DialogEntries& e) {
                    const Extended n = e.value("tn"), caps = e.choice("modell");
                    return pyramid ? PyramidCounts(n, caps) : PrismCounts(n, caps);
                }, 10)};
    d.complete = CompleteRadiusOrSide;
    // Six corners with the default model give "PR6G2" for the prism and "PY6G1" for the pyramid.
    d.keyword = [pyramid](const DialogEntries& e) {
        return (pyramid ? "PY" : "PR") + CountText(e.value("tn")) + "G" + std::to_string(e.choice("modell"));
    };
    d.parameterLines = PrismLines;
    d.infoMessage = 5;
    return d;
}

}  // namespace

// Built on the first call and kept, so the reference stays valid and has the same address on later
// calls.
const DialogDescription& RegularPrismDialog() {
    static const DialogDescription d = MakeRegularPrism(false);
    return d;
}
const DialogDescription& RegularPyramidDialog() {
    static const DialogDescription d = MakeRegularPrism(true);
    return d;
}

}  // namespace kiv
