// The circular sector and segment, the parabola segment and the hyperbola:
// open arcs or closed figures in the chosen plane; the hyperbola may bring
// its two asymptotes as segments of their own.

#include <cmath>

#include "core/number_format.h"
#include "core/text_case.h"
#include "core/vectors.h"
#include "dialogs/dialog_lines.h"
#include "dialogs/plane_figure_dialogs.h"
#include "dialogs/plane_figure_lines.h"
#include "dialogs/regular_polygon_sizes.h"

namespace kiv {

namespace {

using Lines = std::vector<std::string>;

// The least size the catalogue's arcs accept.
constexpr Extended SmallestArcSize = 0.001L;

// The texts of the fields, then the plane and model indexes.
std::string ArcDefinition(const DialogEntries& e, std::initializer_list<const char*> fields) {
    // Takes the texts rather than the values, so an entry that is not a plain number reaches the
    // line unevaluated.
    std::vector<std::string> texts;
    for (const char* f : fields) texts.push_back(e.text(f));
    texts.push_back(std::to_string(PlaneOf(e)));
    texts.push_back(std::to_string(ModelOf(e)));
    return ParameterLine("DEF", texts);
}

// The returned check keeps copies of the two pointers, not of the characters, so field and text
// must be literals or live as long as the dialog description. The negated comparison also refuses
// NaN.
DialogCheck AtLeast(const char* field, Extended least, const char* text) {
    return [=](const DialogEntries& e) -> std::optional<CheckFailure> {
        if (!(e.value(field) >= least)) return Refusal(field, 0, text);
        return std::nullopt;
    };
}

// Bounds the magnitude only, so a negative entry passes: with least 0.001, -0.5 is accepted and
// 0.0005 refused.
DialogCheck NotNear0(const char* field, Extended least, const char* text) {
    return [=](const DialogEntries& e) -> std::optional<CheckFailure> {
        if (!(std::fabs(e.value(field)) >= least)) return Refusal(field, 0, text);
        return std::nullopt;
    };
}

// The second angle must exceed the first numerically, with no wrap at a full turn: 350 to 10 is
// refused, 350 to 370 accepted.
std::optional<CheckFailure> SectorSpanCheck(const DialogEntries& e) {
    if (!(e.value("Tc") - e.value("Tb") >= 2)) return Refusal("Tb", 0, "w2 - w1 > 2 !");
    return std::nullopt;
}

// At most one full turn; a half turn exactly.
void SnapSectorEnd(DialogEntries& e) {
    // From 45 to 500 the span is 455, so the end becomes 405; an end of 225.000004 becomes 225.
    // Any other span leaves the entry as typed.
    const Extended w1 = e.value("Tb"), span = e.value("Tc") - w1;
    Extended end = 0;
    if (span > 360 || std::fabs(span - 360) < Epsilon)
        end = w1 + 360;
    else if (std::fabs(span - 180) < Epsilon)
        end = w1 + 180;
    else
        return;
    // The new end has to go into the texts because ArcDefinition builds the line from them. Names
    // and texts share one index.
    for (size_t i = 0; i < e.fieldNames.size(); ++i)
        if (e.fieldNames[i] == "Tc") e.texts[i] = Trim(FormatNumberDefault(end));
}

// The names Ta, Tb and Tc link the fields to the checks, to SnapSectorEnd and to the parameter
// line; renaming one means changing it in all these places.
DialogDescription MakeSector() {
    DialogDescription d;
    d.windowName = "TFKreissek";
    d.caption = {"Kreissektor", "Sector"};
    d.menuItem = "Kreissektor1";
    d.fields = {LengthField("Ta", 1, "1", {"&Radius r:", "&radius r:"}),
                DialogField("Tb", 2, "45", {"Winkel w&1:", "angle w&1:"}),
                DialogField("Tc", 3, "120", {"Winkel w&2:", "angle w&2:"})};
    d.choices = {PlaneChoice(), ModelChoice({"Sektor ", "sector "})};
    d.checks = {AtLeast("Ta", Epsilon, "r > 0 !"), SectorSpanCheck};
    d.complete = SnapSectorEnd;
    d.keyword = [](const DialogEntries&) { return std::string("SEKTOR"); };
    d.parameterLines = [](const DialogEntries& e) { return Lines{ArcDefinition(e, {"Ta", "Tb", "Tc"})}; };
    return d;
}

// The chord must be positive, while the height may have either sign as long as it is not close to
// zero.
DialogDescription MakeSegment() {
    DialogDescription d;
    d.windowName = "TFKreisseg";
    d.caption = {"Kreissegment", "Segment"};
    d.menuItem = "Kreissegmenr1";
    d.fields = {LengthField("Ta", 1, "3", {"Sehne &w:", "chord &w:"}),
                LengthField("Tb", 2, "1", {"&Höhe h:", "&height h:"})};
    d.choices = {PlaneChoice(), ModelChoice({"Segment ", "segment "})};
    d.checks = {AtLeast("Ta", SmallestArcSize, "w > 0 !"), NotNear0("Tb", SmallestArcSize, "h <> 0 !")};
    d.keyword = [](const DialogEntries&) { return std::string("SEGMENT"); };
    d.parameterLines = [](const DialogEntries& e) { return Lines{ArcDefinition(e, {"Ta", "Tb"})}; };
    d.infoMessage = 5;
    return d;
}

// Differs from the other figures here in that the plane and model go into the keyword, leaving
// only the scaling for the parameter lines.
DialogDescription MakeParabola() {
    DialogDescription d;
    d.windowName = "TFparabel";
    d.caption = {"Parabelsegment", "Parabola segment"};
    d.menuItem = "Parabel1";
    d.fields = {LengthField("Ta", 1, "2", {"&Breite w:", "&width w:"}),
                LengthField("Tb", 2, "1", {"&Höhe h:", "&height h:"})};
    d.choices = {PlaneChoice(), ModelChoice({"Segment ", "segment "})};
    d.checks = {AtLeast("Ta", Epsilon, "w > 0 !"), NotNear0("Tb", Epsilon, "|h| > 0 !")};
    d.keyword = [](const DialogEntries& e) { return PlaneKeyword("P", e) + std::to_string(ModelOf(e)); };
    d.parameterLines = [](const DialogEntries& e) {
        // The scaling line is optional; without one the object gets no parameter lines at all,
        // rather than an empty one.
        const std::optional<std::string> s = PlaneScalingLine(e, "Ta", "Tb");
        return s ? Lines{*s} : Lines{};
    };
    d.infoMessage = 5;
    return d;
}

// The two asymptotes through the ends of the chord at height ±w/2, drawn in
// the xy plane and turned into the hyperbola's.
std::vector<FurtherObject> Asymptotes(const DialogEntries& e) {
    // The box counts as ticked at 1; otherwise the hyperbola comes alone.
    if (e.choice("Casym") != 1) return {};
    const std::string &a = e.text("Ta"), &b = e.text("Tb"), &w = e.text("Tw");
    std::string first, second;
    if (IsPlainNumber(a) && IsPlainNumber(b) && IsPlainNumber(w)) {
        // On an asymptote y = (b/a)·x, so the height w/2 is reached at x = a·w/(2b). The defaults
        // 4, 3 and 8 give x = 32/6 = 5.333 and y = 4. The divisor b has its lower bound in the
        // dialog's checks.
        const Extended x = e.value("Ta") * e.value("Tw") / (2 * e.value("Tb")), y = e.value("Tw") / 2;
        const auto n = [](Extended v) { return FormatNumberDefault(v); };
        first = ParameterLine("DEF", {n(-x), n(-y), "0", n(x), n(y), "0"});
        second = ParameterLine("DEF", {n(-x), n(y), "0", n(x), n(-y), "0"});
    } else {
        // One entry that is not a plain number turns the whole calculation into text. The brackets
        // hold sums together: a = r+1, w = 8 and b = 3 give (r+1)*(8)/(3)/2, and a minus in front
        // then negates the whole product.
        const std::string x = "(" + a + ")*(" + w + ")/(" + b + ")/2", y = "(" + w + ")/2";
        first = ParameterLine("DEF", {"-" + x, "-" + y, "0", x, y, "0"});
        second = ParameterLine("DEF", {"-" + x, y, "0", x, "-" + y, "0"});
    }
    // Stays empty for plane 0, where the segments already lie in the right plane.
    Lines turn;
    if (PlaneOf(e) == 1) turn = {"  D(90,0,90)"};
    if (PlaneOf(e) == 2) turn = {"  D(90,0,0)"};
    std::vector<FurtherObject> objects;
    // Both segments receive the same turn, after their DEF line, so they stay in one plane with
    // the curve.
    for (const std::string& line : {first, second}) {
        FurtherObject segment{"STRECKE", 1, {line}};
        segment.lines.insert(segment.lines.end(), turn.begin(), turn.end());
        objects.push_back(std::move(segment));
    }
    return objects;
}

// Asymptotes reads the names Ta, Tb, Tw and Casym again, so they must agree with the ones given
// here.
DialogDescription MakeHyperbola() {
    DialogDescription d;
    d.windowName = "TFhypsegment";
    d.caption = {"Hyperbel", "Hyperbola"};
    d.menuItem = "Hyperbel1";
    d.fields = {LengthField("Ta", 1, "4", {"Halbachse &a:", "semi-axis &a:"}),
                LengthField("Tb", 2, "3", {"Halbachse &b:", "semi-axis &b:"}),
                LengthField("Tw", 3, "8", {"Sehne &w:", "chord &w:"})};
    d.choices = {PlaneChoice(), ModelChoice({"Segment ", "segment "}),
                 {"Casym", {"As&ymptoten", "as&ymptotes"}, {}, 0, false, true}};
    // All three sizes must be positive, unlike the heights of the segments above, which may be
    // negative.
    d.checks = {AtLeast("Ta", SmallestArcSize, "a > 0 !"), AtLeast("Tb", SmallestArcSize, "b > 0 !"),
                AtLeast("Tw", SmallestArcSize, "w > 0 !")};
    d.keyword = [](const DialogEntries&) { return std::string("HYPERBEL"); };
    d.parameterLines = [](const DialogEntries& e) { return Lines{ArcDefinition(e, {"Ta", "Tb", "Tw"})}; };
    d.furtherObjects = Asymptotes;
    return d;
}

}  // namespace

// Each of these functions builds its description at the first call and hands out the same constant
// object afterwards, so the reference stays valid until the program ends.
const DialogDescription& CircularSectorDialog() { static const DialogDescription d = MakeSector(); return d; }
const DialogDescription& CircularSegmentDialog() { static const DialogDescription d = MakeSegment(); return d; }
const DialogDescription& ParabolaSegmentDialog() { static const DialogDescription d = MakeParabola(); return d; }
const DialogDescription& HyperbolaDialog() { static const DialogDescription d = MakeHyperbola(); return d; }

}  // namespace kiv
