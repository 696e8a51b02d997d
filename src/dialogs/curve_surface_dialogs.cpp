// The surface of revolution about the z axis, the helical surface and the
// tangent developable over a guide curve.

#include "dialogs/curve_surface_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/list.h"
#include "core/point_lists.h"
#include "protocol/curve_objects.h"
#include "protocol/curve_predicates.h"
#include "protocol/formula_curves.h"
#include "protocol/generators/revolution.h"
#include "protocol/generators/torse.h"
#include "dialogs/curve_group.h"
#include "dialogs/curve_surface_parts.h"

namespace kiv {

namespace {

// These match the default names in CurveGroupSpec (x1, y1, z1 for the formulas, x2 start, y2 end,
// z2 count), so the groups below needn't set them. A name changed here must also change in the
// group, or its lookup by name finds no field.
const std::array<const char*, 6> FirstCurve = {"x1", "y1", "z1", "x2", "y2", "z2"};

std::string Def(const std::string& inside) { return "  DEF(" + inside + ")"; }

// The upper bound is the largest 32-bit signed integer, so an accepted count fits an int32_t.
// Comparing with the rounded value rejects fractions: 3.5 rounds to 4 and fails, 40 stays 40 and
// passes. An absent value fails too.
bool WholeAtLeast(std::optional<Extended> v, Extended least) {
    return v && *v >= least && *v <= 2147483647.0L && *v == std::nearbyint(*v);
}

// ----- the surface of revolution

RememberedRange RevolutionRange{"0", "180", ""};

// The meridian as the interpreter will sample it, tested by the interpreter's own rule.
std::optional<CheckFailure> TypedMeridianFault(const DialogEntries& e) {
    // Evaluated from the texts again, because this check needs the bounds and the count as numbers
    // to sample the curve itself.
    const std::optional<Extended> t0 = ValueOf(e.text("x2")), t1 = ValueOf(e.text("y2")), n = ValueOf(e.text("z2"));
    OwnedList<PointNode> chain;
    if (!t0 || !t1 || !n || !SampleFormulaCurve(e.text("x1"), e.text("y1"), e.text("z1"), *t0, *t1, *n, chain.ends()))
        return std::nullopt;  // the sampling check refused already
    // A meridian counts as closed when its first and last sampled points coincide. MeridianFault
    // takes that as an input, so it has to be settled before the call.
    const bool closed = PointsEqual(chain.head()->position, chain.tail()->position);
    // The fault code is itself the catalogue number of the message to show, and 0 means the
    // meridian can be used.
    if (const int32_t fault = MeridianFault(chain, closed); fault != 0) return MessageRefusal("z1", fault);
    return std::nullopt;
}

DialogDescription MakeRevolution() {
    DialogDescription d;
    d.windowName = "TFdrehfl";
    d.caption = {"Drehfläche (Achse z - Achse)", "rotational surface (axis z-axis)"};
    d.menuItem = "Drehflchen1";
    d.fields = CurveFields(FirstCurve, 1, {"0", "2.5*rad(t)", "5*cos(t)", "0", "180", "40"});
    FieldSpec m = CurveField("tm", 7, "40", {"&Meridiane(3,4,5,...):", "&meridians (3,4,5,...):"});
    // The scroll bar stops at 120, but the check below sets only the lower limit of 3, so a typed
    // 200 passes it.
    m.stepper = {3, 120, 1};
    d.fields.push_back(m);
    d.choices = {{"Modell", {"Mo&dell", "mo&del"}, {{"Volumen ", "solid "}, {"Fläche", "surface"}}, 0}};
    d.checks = {[](const DialogEntries& e) -> std::optional<CheckFailure> {
        if (WholeAtLeast(e.value("tm"), 3)) return std::nullopt;
        return CheckFailure{"tm", 140, {}, 15};
    }};
    CurveGroupSpec g;
    g.pickCaption = {"wähle    Meridian", "select   meridian"};
    g.prompt = {"Meridian: ", "Meridian: "};
    g.curveLabel = "LMer";
    g.keepCaption = {"Meridian &beibehalten", "&keep meridian"};
    // The group holds a pointer to a variable of this module, so its copy in the description
    // shares the same range. That lets the texts change between showings although the finished
    // description is const.
    g.remembered = &RevolutionRange;
    // The CurveAnswers go unused: this group requests no tests in `asked`, and TypedMeridianFault
    // samples the curve itself.
    g.typedCheck = [](const CurveAnswers&, const DialogEntries& e) { return TypedMeridianFault(e); };
    g.objectCheck = [](const Objektdaten& object, const DialogEntries&) -> std::optional<CheckFailure> {
        if (const int32_t fault = MeridianFault(ChainOf(object), CurveIsClosed(&object)); fault != 0)
            return MessageRefusal("", fault);
        return std::nullopt;
    };
    d.curveGroups = {g};
    d.keyword = [](const DialogEntries&) { return std::string("DREHFLAECHE"); };
    // The sign of the meridian count tells surface from solid. With 40 meridians, item 0 (solid)
    // writes 40 and item 1 (surface) writes -40. The group is fetched through the accessor, which
    // works because this runs after the description is built; calling it while MakeRevolution is
    // still running would re-enter the initialisation of its static.
    d.parameterLines = [](const DialogEntries& e) {
        const std::string& m = e.text("tm");
        const std::string meridians = e.choice("Modell") == 1 ? NegatedText(m) : m;
        return std::vector<std::string>{Def(CurveDefText(RevolutionSurfaceDialog().curveGroups[0], e, 0) + "," +
                                            meridians)};
    };
    d.infoMessage = 262;
    d.infoText = InfoText({"Meridian ", "As meridian "}, {262, 35});
    return d;
}

// ----- the helical surface

RememberedRange HelicalRange{"-4", "4", "40", true};

DialogDescription MakeHelical() {
    DialogDescription d;
    d.windowName = "TFschraubf";
    d.caption = {"Schraubfläche", "helical surface"};
    d.menuItem = "Sch1";
    d.fields = CurveFields(FirstCurve, 1, {"5*cos(t)", "5*sin(t)", "0", "0", "360", "4"});
    d.fields.push_back(CurveField("Tcone", 7, "100", {"&konisch (>=0):", "&conical (>=0):"}));
    d.fields.push_back(CurveField("Th", 8, "6", {"Schraub&höhe (h>0):", "&height (h>0):"}));
    d.fields.push_back(CurveField("Tw", 9, "60", {"Schraub&winkel (w<>0):", "&angle (w<>0):"}));
    d.fields.push_back(CurveField("Tanz", 10, "12", {"&Unterteilungen (m):", "&subdivisions (m):"}));
    // The order decides which refusal the user sees when several entries are wrong: cone,
    // subdivisions, height, then angle.
    d.checks = {
        [](const DialogEntries& e) -> std::optional<CheckFailure> {
            if (e.value("Tcone") >= 0) return std::nullopt;
            return CheckFailure{"Tcone", 0, {}, 10};  // only the focus
        },
        [](const DialogEntries& e) -> std::optional<CheckFailure> {
            if (WholeAtLeast(e.value("Tanz"), 1)) return std::nullopt;
            return TextRefusal("Tanz", {"m = 1,2,3,..", "m = 1,2,3,.."});
        },
        [](const DialogEntries& e) -> std::optional<CheckFailure> {
            if (e.value("Th") >= Epsilon) return std::nullopt;
            return TextRefusal("Th", {"h > 0 !", "h > 0 !"});
        },
        [](const DialogEntries& e) -> std::optional<CheckFailure> {
            // The absolute value lets negative angles through; only those closer to zero than
            // Epsilon are refused.
            if (std::fabs(e.value("Tw")) >= Epsilon) return std::nullopt;
            return TextRefusal("Tw", {"w <> 0 !", "w <> 0 !"});
        }};
    CurveGroupSpec g;
    g.pickCaption = {"wähle   Leitkurve", "select  generating curve"};
    g.prompt = {"Leitkurve: ", "generating curve: "};
    g.keepCaption = {"Leitkurve &beibehalten", "&keep generating curve"};
    // HelicalRange sets skipFirstShowing, so the first showing keeps the form's 0, 360 and 4, and
    // the remembered -4, 4 and 40 don't replace them.
    g.remembered = &HelicalRange;
    // typedCheck reads this answer, so the test has to be requested here. A picked curve doesn't
    // go through it: objectCheck tests the object's own points.
    g.asked.crossesAxis = true;
    g.typedCheck = [](const CurveAnswers& a, const DialogEntries&) -> std::optional<CheckFailure> {
        if (!a.crossesAxis) return std::nullopt;
        const std::string text = "Die Leitkurve ist unbrauchbar.\rSie schneidet die z-Achse.";
        return TextRefusal("", {text, text});
    };
    g.objectCheck = [](const Objektdaten& object, const DialogEntries&) -> std::optional<CheckFailure> {
        if (PolylineCrossesAxis(ChainOf(object))) return MessageRefusal("", 220);
        return std::nullopt;
    };
    d.curveGroups = {g};
    d.keyword = [](const DialogEntries&) { return std::string("SCHRAUBFLAECHE"); };
    d.parameterLines = [](const DialogEntries& e) {
        std::string inside = CurveDefText(HelicalSurfaceDialog().curveGroups[0], e, 0) + "," + e.text("Th") + "," +
                             e.text("Tw") + "," + e.text("Tanz");
        // The cone value is a trailing optional parameter. With the other defaults, 50 ends the
        // line in 6,60,12,50, while 100 ends it in 6,60,12. The value is compared, not the text,
        // so 2*50 is left out as well.
        if (e.value("Tcone") != 100) inside += "," + e.text("Tcone");
        return std::vector<std::string>{Def(inside)};
    };
    d.infoMessage = 262;
    d.infoText = InfoText({"Leitkurve \r", "As generating curve \r"}, {262, 258});
    return d;
}

// ----- the tangent developable

RememberedRange TorseRange{"0", "189", "21"};

DialogDescription MakeTorse() {
    DialogDescription d;
    d.windowName = "TFtorse";
    d.caption = {"Torse", "ruled surface"};
    d.menuItem = "RegelflcheTorse1";
    d.fields = CurveFields(FirstCurve, 1, {"5*cos(t)", "5*sin(t)", "t/20", "0", "189", "21"});
    ChoiceSpec developable{"Chabw", {"Struktur abwickelbar", "developable structure"}, {}, 0};
    // As a single box this gives choice 1 while ticked and 0 otherwise, which parameterLines reads
    // below.
    developable.checkBox = true;
    d.choices = {developable};
    CurveGroupSpec g;
    g.pickCaption = {"wähle   Gratlinie", "select  edge of regression"};
    g.prompt = {"Gratlinie: ", "generating curve: "};
    g.keepCaption = {"Gratlinie &beibehalten", "&keep edge of regression"};
    g.remembered = &TorseRange;
    // All three answers must be requested, since typedCheck refuses on any one of them: an edge of
    // regression has to be an open curve that leaves every plane.
    g.asked.collinear = g.asked.closed = g.asked.planar = true;
    g.typedCheck = [](const CurveAnswers& a, const DialogEntries&) -> std::optional<CheckFailure> {
        if (a.collinear || a.closed || a.planar) return MessageRefusal("", 274);
        return std::nullopt;
    };
    g.objectCheck = [](const Objektdaten& object, const DialogEntries&) -> std::optional<CheckFailure> {
        if (!IsSpaceCurve(&object)) return MessageRefusal("", 274);
        return std::nullopt;
    };
    d.curveGroups = {g};
    d.keyword = [](const DialogEntries&) { return std::string("TORSE"); };
    // The curve is written out here and not through CurveDefText, because the ticked box changes
    // the sign of the segment count inside the curve's own parameters. Typed defaults with the box
    // ticked give DEF(5*cos(t),5*sin(t),t/20,0,189,-(21)). A picked curve has no count in the
    // line, so its name is followed by -1 instead.
    d.parameterLines = [](const DialogEntries& e) {
        const bool coarse = e.choice("Chabw") == 1;
        // The list can be empty, as EntriesOf leaves it, or hold an empty name for a typed curve.
        // Both cases fall through to the formulas.
        if (!e.curveNames.empty() && !e.curveNames[0].empty())
            return std::vector<std::string>{Def(e.curveNames[0] + (coarse ? ",-1" : ""))};
        std::string inside;
        for (const char* name : {"x1", "y1", "z1", "x2", "y2"}) inside += e.text(name) + ",";
        inside += coarse ? "-(" + e.text("z2") + ")" : e.text("z2");
        return std::vector<std::string>{Def(inside)};
    };
    d.infoMessage = 274;
    d.infoText = InfoText({}, {274, 276});
    return d;
}

}  // namespace

// The brackets keep the minus on the whole formula: -a+2 would negate only a. A text that already
// has a sign takes them too, so -3 becomes -(-3). The emptiness test is needed because all_of is
// true for an empty range, and the unsigned char parameter because isdigit is undefined for
// negative values.
std::string NegatedText(const std::string& text) {
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isdigit(c) || c == '.';
    });
    return digits ? "-" + text : "-(" + text + ")";
}

// Built on the first call and kept until the program ends, so references to it stay valid and the
// line writer can come back here for its curve group. The two accessors below work the same way.
const DialogDescription& RevolutionSurfaceDialog() {
    static const DialogDescription d = MakeRevolution();
    return d;
}

const DialogDescription& HelicalSurfaceDialog() {
    static const DialogDescription d = MakeHelical();
    return d;
}

const DialogDescription& TorseDialog() {
    static const DialogDescription d = MakeTorse();
    return d;
}

}  // namespace kiv
