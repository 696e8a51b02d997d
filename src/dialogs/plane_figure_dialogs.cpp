// The square, rectangle, regular polygon, circle and ellipse: unit figures of
// the catalogue in the chosen plane, stretched by one scaling line.

#include "dialogs/plane_figure_dialogs.h"

#include <algorithm>

#include "dialogs/dialog_lines.h"
#include "dialogs/plane_figure_lines.h"
#include "dialogs/regular_polygon_sizes.h"
#include "dialogs/solid_size_check.h"

namespace kiv {

namespace {

using Lines = std::vector<std::string>;

// Turns a missing scaling line into an empty list, so a figure that needs no stretching gets no
// parameter lines.
Lines Optional(std::optional<std::string> line) { return line ? Lines{*line} : Lines{}; }

// The header keyword names the plane; one scaling line gives the size.
DialogDescription UnitFigure(const char* stem, const char* p, const char* q) {
    // The lambdas below store the pointers and not the characters, so stem, p and q must outlive
    // the description, as string literals do. p belongs to the first axis of the plane and q to
    // the second.
    DialogDescription d;
    d.choices = {PlaneChoice()};
    d.keyword = [stem](const DialogEntries& e) { return PlaneKeyword(stem, e); };
    d.parameterLines = [p, q](const DialogEntries& e) { return Optional(PlaneScalingLine(e, p, q)); };
    return d;
}

// Labels that name the world axes each size runs along in the chosen plane.
std::vector<Caption> AxisLabels(const std::vector<int>& choices, const Caption& first, const Caption& second) {
    // The rows follow the plane index. The third, shown as [zx], runs x before z because
    // PlaneScalingLine puts its first size on x and its second on z.
    static const char axes[3][2] = {{'x', 'y'}, {'y', 'z'}, {'x', 'z'}};
    // Without a choice the xy labels are used, and the clamp keeps the index inside the table.
    const int plane = choices.empty() ? 0 : std::clamp(choices[0], 0, 2);
    const auto named = [](Caption c, char axis) {
        // Both languages must contain a "?", because replace throws when find returns npos. In the
        // yz plane "&Length(?):" becomes "&Length(y):".
        for (std::string* text : {&c.german, &c.english}) text->replace(text->find('?'), 1, 1, axis);
        return c;
    };
    return {named(first, axes[plane][0]), named(second, axes[plane][1])};
}

DialogDescription MakeSquare() {
    // The single side field is passed for both axes, so a side of 3 in the xy plane gives
    // S(3,3,1).
    DialogDescription d = UnitFigure("Q", "Seite", "Seite");
    d.windowName = "TFquadrat";
    d.caption = {"Quadrat", "Square"};
    d.menuItem = "Quadr";
    d.fields = {LengthField("Seite", 1, "1", {"&Seite:", "&side:"})};
    d.checks = {NonZeroLength("Seite", 122)};
    d.infoMessage = 5;
    return d;
}

DialogDescription MakeRectangle() {
    DialogDescription d = UnitFigure("Q", "Tl", "Tb");
    d.windowName = "TFrechteck";
    d.caption = {"Rechteck", "Rectangle"};
    d.menuItem = "Recht";
    d.fields = {LengthField("Tl", 1, "1", {"&Länge (x):", "&Length(x):"}),
                LengthField("Tb", 2, "2", {"&Breite (y):", "&Width (y):"})};
    // The captions given with the fields fit the xy plane only; these templates recompute them
    // from the chosen plane.
    d.fieldLabels = [](const std::vector<int>& choices) {
        return AxisLabels(choices, {"&Länge (?):", "&Length(?):"}, {"&Breite (?):", "&Width (?):"});
    };
    d.checks = {NonZeroLength("Tl", 122), NonZeroLength("Tb", 122)};
    d.infoMessage = 5;
    return d;
}

// The polygon of circumradius 1 is scaled in the xy plane and then turned into its plane.
Lines PolygonLines(const DialogEntries& e) {
    Lines lines;
    // ScalingLine only tells whether a scaling is needed. The line itself is built here because
    // the factor for z has to stay 1: a radius of 2 gives S(2,2,1) in every plane.
    if (ScalingLine(e, {"tr", "tr"})) lines.push_back(ParameterLine("S", {e.text("tr"), e.text("tr"), "1"}));
    // The turns have to follow the scaling, since the factor 1 fits the direction normal to the
    // polygon only while it still lies in the xy plane. The yz plane takes two turns, the zx plane
    // one.
    switch (PlaneOf(e)) {
        case 1: lines.insert(lines.end(), {"  D(0,0,90)", "  D(0,90,0)"}); break;
        case 2: lines.push_back("  D(90,0,0)"); break;
        default: break;
    }
    return lines;
}

DialogDescription MakeRegularPolygon() {
    // UnitFigure does not fit here: its keyword names the plane, while POLY carries just the
    // corner count, so PolygonLines has to turn the figure.
    DialogDescription d;
    d.windowName = "TFpolygon";
    d.caption = {"regelm. Vieleck", "regular polygon"};
    d.menuItem = "Vieleck";
    // The radius starts filled and the side empty, so only one of the pair in oneOfFields is given
    // at first.
    d.fields = {{"tn", 1, "3", {"&Eckenzahl n:", "&corners n:"}, {3, 200, 1}},
                LengthField("tr", 2, "1", {"Umkreis&radius r:", "circum&radius r:"}),
                LengthField("ts", 3, "", {"&Seite s:", "&side s:"})};
    d.choices = {PlaneChoice()};
    d.oneOfFields = {"tr", "ts"};
    d.checks = {CornerCountCheck(15), RadiusMatchesSideCheck(15), RadiusOrSideCheck(123, 15),
                SolidSizeCheck({"tn"}, [](const DialogEntries& e) { return PolygonCounts(e.value("tn")); })};
    // PolygonLines reads tr and never ts, so a size entered as a side has to reach tr in this
    // step.
    d.complete = CompleteRadiusOrSide;
    // The catalogue names the polygon by its count, whatever formula gave it.
    d.keyword = [](const DialogEntries& e) { return "POLY" + CountText(e.value("tn")); };
    d.parameterLines = PolygonLines;
    d.infoMessage = 223;
    return d;
}

DialogDescription MakeCircle() {
    DialogDescription d = UnitFigure("K", "Tr", "Tr");
    d.windowName = "TFkreis";
    d.caption = {"Kreis", "Circle"};
    d.menuItem = "Krei";
    d.fields = {LengthField("Tr", 1, "1", {"&Radius:", "&radius:"})};
    d.checks = {PositiveValue("Tr", 112)};
    d.infoMessage = 132;
    return d;
}

DialogDescription MakeEllipse() {
    // Shares the stem K with the circle and differs in having a size for each axis. The defaults 2
    // and 1 give S(2,1,1) in the xy plane and S(1,2,1) in the yz plane.
    DialogDescription d = UnitFigure("K", "Ta", "Tb");
    d.windowName = "TFellipse";
    d.caption = {"Ellipse", "Ellipse"};
    d.menuItem = "Ell";
    d.fields = {LengthField("Ta", 1, "2", {"Achse (&x):", "Axis (&x):"}),
                LengthField("Tb", 2, "1", {"Achse (&y):", "Axis (&y):"})};
    d.fieldLabels = [](const std::vector<int>& choices) {
        // The "&" stands before the placeholder, so the shortcut key changes with the axis letter,
        // for example to y and z in the yz plane.
        return AxisLabels(choices, {"Achse (&?):", "Axis (&?):"}, {"Achse (&?):", "Axis (&?):"});
    };
    d.checks = {PositiveValue("Ta", 124), PositiveValue("Tb", 124)};
    d.infoMessage = 132;
    return d;
}

}  // namespace

// Built on the first call and kept until the program ends, as are the four below, so
// PlaneFigureDialogs can hand out addresses that its callers must not delete.
const DialogDescription& SquareDialog() { static const DialogDescription d = MakeSquare(); return d; }
const DialogDescription& RectangleDialog() { static const DialogDescription d = MakeRectangle(); return d; }
const DialogDescription& RegularPolygonDialog() { static const DialogDescription d = MakeRegularPolygon(); return d; }
const DialogDescription& CircleDialog() { static const DialogDescription d = MakeCircle(); return d; }
const DialogDescription& EllipseDialog() { static const DialogDescription d = MakeEllipse(); return d; }

std::vector<const DialogDescription*> PlaneFigureDialogs() {
    return {&SquareDialog(),         &RectangleDialog(),       &RegularPolygonDialog(),
            &CircleDialog(),         &EllipseDialog(),         &CircularSectorDialog(),
            &CircularSegmentDialog(), &ParabolaSegmentDialog(), &HyperbolaDialog()};
}

}  // namespace kiv
