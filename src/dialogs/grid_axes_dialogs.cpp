// The grid and coordinate-axes value dialogs and the lines their commands write.

#include <cmath>
#include <optional>

#include "core/number_format.h"
#include "core/vectors.h"
#include "dialogs/dialog_lines.h"
#include "dialogs/point_dialogs.h"

namespace kiv {

namespace {

using Lines = std::vector<std::string>;


// The L suffix matters where Extended is wider than double: a plain 0.1 lies slightly above a
// tenth, and an entered 0.1 could then be refused.
constexpr Extended LeastStep = 0.1L;

// The step must be at least 0.1 and fit into its range.
DialogCheck GridRange(const char* low, const char* high, const char* step) {
    // The step is tested first, so the range test can count on at least 0.1. That makes the second
    // test also refuse an empty or reversed range: from 10 to 0 the difference is -10, and a step
    // of 1 exceeds it. A step equal to the range passes. The names are captured as pointers and
    // must outlive the check.
    return [=](const DialogEntries& e) -> std::optional<CheckFailure> {
        if (e.value(step) < LeastStep) return Refusal(step, 125);
        if (e.value(step) > e.value(high) - e.value(low)) return Refusal(low, 126);
        return std::nullopt;
    };
}

DialogDescription MakeGrid() {
    DialogDescription d;
    d.windowName = "TFraster";
    d.caption = {"Raster", "Raster"};
    d.menuItem = "Ra";
    d.fields = {DialogField("Tmi1", 1, "0"), DialogField("Tma1", 2, "10"), DialogField("Te1", 3, "1"),
                DialogField("Tmi2", 4, "0"), DialogField("Tma2", 5, "10"), DialogField("Te2", 6, "1")};
    d.choices = {{"KEb",
                  {"&Raster in", "&grid in"},
                  {{"[xy] - Ebene", "[xy] - plane"}, {"[yz] - Ebene", "[yz] - plane"}, {"[zx] - Ebene", "[zx] - plane"}},
                  0}};
    // The same six fields serve all three planes; only their labels change. Each list must follow
    // the order of the fields: minimum, maximum and step of the first axis, then of the second.
    d.fieldLabels = [](const std::vector<int>& chosen) -> std::vector<Caption> {
        switch (chosen.at(0)) {
            case 1:
                return {{"Ym&in :", "Ym&in :"}, {"Ym&ax :", "Ym&ax :"}, {"&Schritt y :", "&Increment y :"},
                        {"&Zmin :", "&Zmin :"}, {"Z&max :", "Z&max :"}, {"S&chritt z :", "I&ncrement z:"}};
            case 2:
                return {{"Xm&in :", "Xm&in :"}, {"Xm&ax :", "Xm&ax :"}, {"Schritt &x :", "&Increment &x :"},
                        {"&Zmin :", "&Zmin :"}, {"Z&max :", "Z&max :"}, {"&Schritt z :", "I&ncrement z :"}};
            default:
                return {{"Xm&in :", "Xm&in :"}, {"Xm&ax :", "Xm&ax :"}, {"&Schritt x :", "&Increment x:"},
                        {"&Ymin :", "&Ymin :"}, {"Y&max :", "Y&max :"}, {"S&chritt y :", "I&ncrement y:"}};
        }
    };
    d.checks = {GridRange("Tmi1", "Tma1", "Te1"), GridRange("Tmi2", "Tma2", "Te2")};
    d.keyword = [](const DialogEntries&) { return std::string("RASTER"); };
    d.parameterLines = [](const DialogEntries& e) {
        // DEF takes lengths, not limits, so the differences are formed here, while steps and
        // offsets keep the text as entered.
        const std::string lx = FormatNumber(NumberDecimals, e.value("Tma1") - e.value("Tmi1"));
        const std::string ly = FormatNumber(NumberDecimals, e.value("Tma2") - e.value("Tmi2"));
        // The absolute values are added so that offsets such as -3 and 3 do not cancel out and
        // lose the shift.
        const bool shifted = std::fabs(e.value("Tmi1")) + std::fabs(e.value("Tmi2")) > Epsilon;
        const std::string& x0 = e.text("Tmi1");
        const std::string& y0 = e.text("Tmi2");
        Lines lines;
        switch (e.choice("KEb")) {
            case 1:
                // The turn by -90 degrees about y carries x onto z and leaves y in place, so the z
                // length and step must come first. With y from 2 to 6 in steps of 1 and z from 0
                // to 10 in steps of 2, DEF gets 10, 4, 2, 1 and T gets 0, 2, 0. T follows D
                // because its offsets are meant along the final axes.
                lines = {ParameterLine("DEF", {ly, lx, e.text("Te2"), e.text("Te1")}), "  D(0,-90,0)"};
                if (shifted) lines.push_back(ParameterLine("T", {"0", x0, y0}));
                break;
            case 2:
                // The turn by 90 degrees about x leaves x in place and carries y onto z, so here
                // the lengths and steps keep their order.
                lines = {ParameterLine("DEF", {lx, ly, e.text("Te1"), e.text("Te2")}), "  D(90,0,0)"};
                if (shifted) lines.push_back(ParameterLine("T", {x0, "0", y0}));
                break;
            default:
                lines = {ParameterLine("DEF", {lx, ly, e.text("Te1"), e.text("Te2")})};
                if (shifted) lines.push_back(ParameterLine("T", {x0, y0, "0"}));
        }
        return lines;
    };
    return d;
}

// The check box is the first and only choice of the axes dialog, and 1 means checked.
bool Optimal(const std::vector<int>& chosen) { return chosen.at(0) == 1; }

DialogCheck PositiveAxis(const char* field) {
    return [=](const DialogEntries& e) -> std::optional<CheckFailure> {
        // With the optimal size the fields are disabled and unused, so a leftover 0 in one of them
        // must not block OK.
        if (!Optimal(e.choices) && e.value(field) <= 0) return Refusal(field, 0, "> 0 !");
        return std::nullopt;
    };
}

DialogDescription MakeAxes() {
    DialogDescription d;
    d.windowName = "TFkoord";
    d.caption = {"Koordinatenachsen", "Coordinate axes"};
    d.menuItem = "Kachsen";
    d.fields = {{"tx", 1, "1", {"Abmessungen  &x:", "dimensions  &x:"}, {}},
                {"ty", 2, "1", {"&y:", "&y:"}, {}},
                {"tz", 3, "1", {"&z:", "&z:"}, {}}};
    // Checked at the start, so the three size fields begin disabled.
    d.choices = {{"CHOPT", {"&optimale Größe", "&optimal size"}, {}, 1, false, true}};
    // One flag for each of the three fields, all switched together.
    d.enabledFields = [](const std::vector<int>& chosen) { return std::vector<bool>(3, !Optimal(chosen)); };
    d.checks = {PositiveAxis("tx"), PositiveAxis("ty"), PositiveAxis("tz")};
    d.keyword = [](const DialogEntries&) { return std::string("KA"); };
    // The entered sizes reach the S line only when the box is unchecked; otherwise AxesScaleLine
    // supplies the line.
    d.parameterLines = [](const DialogEntries& e) {
        if (Optimal(e.choices)) return Lines{AxesScaleLine()};
        return Lines{ParameterLine("S", {e.text("tx"), e.text("ty"), e.text("tz")})};
    };
    return d;
}

}  // namespace

const DialogDescription& GridDialog() {
    static const DialogDescription d = MakeGrid();
    return d;
}

const DialogDescription& AxesDialog() {
    static const DialogDescription d = MakeAxes();
    return d;
}

// Composes the grid's lines from given entries through the same description the dialog uses, so
// both follow one set of rules. Only colour and group are taken from the style; the middle value
// of the header is fixed at 1.
std::vector<std::string> GridLines(const DialogEntries& entries, const HeaderStyle& style) {
    return ComposeDialogLines(GridDialog(), entries, {style.colour, 1, style.group});
}

}  // namespace kiv
