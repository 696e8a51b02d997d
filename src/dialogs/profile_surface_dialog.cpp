/*
 * Describes the dialog for a tube along a centre curve and turns its entries into protocol lines.
 * Make gathers the fields, checks and writers into one description, which is built once. Each of
 * the two curves is typed or taken from the drawing, and its entry in curveNames tells which. A
 * straight centre with constant or linear radius becomes a catalogue body; the other cases become
 * a DEF line of centre, radius and m. Complete has to run before Keyword and Lines, since they
 * read fields it fills in.
 */
#include "dialogs/profile_surface_dialog.h"

#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "geometry/curve_chains.h"
#include "protocol/curve_objects.h"
#include "protocol/formula_curves.h"
#include "protocol/generators/profile_surface.h"
#include "dialogs/curve_group.h"
#include "dialogs/curve_surface_parts.h"
#include "dialogs/dialog_lines.h"
#include "dialogs/prism_between_points.h"

namespace kiv {

namespace {

// The values are the positions of the choices that Make lists under "RGr"; both have to change
// together.
enum RadiusKind { Constant = 0, Linear = 1, Function = 2 };
// Positions in curveGroups, and with it in curveNames, the answers and the captured objects.
constexpr size_t Centre = 0, RadiusCurve = 1;

RememberedRange CentreRange{"0", "180", "40"};
const std::array<std::string, 3> CentreFormulaDefaults = {"5*cos(t)", "5*sin(t)", "t/90*10"};
std::array<std::string, 3> CentreFormulas;  // of the last typed centre written
RememberedRange RadiusRange{"0", "2", ""};

std::string Def(const std::string& inside) { return "  DEF(" + inside + ")"; }

// The list of names may be shorter than the list of groups; a missing name counts like an empty
// one, as a typed curve.
bool Taken(const DialogEntries& e, size_t g) { return g < e.curveNames.size() && !e.curveNames[g].empty(); }

// The upper limit is the largest int32_t, so that a count that passes can be converted. 2.5 fails
// the comparison with its rounded value.
bool WholeAtLeast(std::optional<Extended> v, Extended least) {
    return v && *v >= least && *v <= 2147483647.0L && *v == std::nearbyint(*v);
}

// The curve object a DEF line names: the last of that name, as the run finds it.
const Objektdaten* NamedCurve(const std::string& name) {
    const Objektdaten* found = nullptr;
    for (const Objektdaten* o = model().ObjectListHead; o; o = o->next)
        if (o->firstLine && CurveObjectName(*o) == name) found = o;
    return found;
}

// The segment the centre runs along when it is straight.
bool StraightCentre(const DialogEntries& e, Vector3& a, Vector3& b) {
    if (Taken(e, Centre)) {
        const Objektdaten* centre = NamedCurve(e.curveNames[Centre]);
        // A name that no object carries counts as not straight, which leads to the DEF line
        // instead of a prism.
        if (!centre || !PointListCollinear(ChainOf(*centre))) return false;
        a = centre->firstPoint->position;
        b = centre->lastPoint->position;
        return true;
    }
    const std::optional<Extended> t0 = ValueOf(e.text("x2")), t1 = ValueOf(e.text("y2")), n = ValueOf(e.text("z2"));
    OwnedList<PointNode> chain;
    if (!t0 || !t1 || !n || !SampleFormulaCurve(e.text("x1"), e.text("y1"), e.text("z1"), *t0, *t1, *n, chain.ends()))
        return false;
    // A single point has no direction, so at least two nodes are needed before the ends are taken.
    if (!chain.head() || chain.head() == chain.tail()) return false;
    a = chain.head()->position;
    b = chain.tail()->position;
    return PointListCollinear(ListEnds<const PointNode>{chain.head(), chain.tail()});
}

// a and b may have been written even when the result is false; they are the axis only when it is
// true. A radius function rules the prism out, however straight the centre.
bool PrismCase(const DialogEntries& e, Vector3& a, Vector3& b) {
    return e.choice("RGr") != Function && StraightCentre(e, a, b);
}

// The radius at both ends under the chosen kind; nothing when it cannot be told.
std::optional<std::pair<Extended, Extended>> EndRadii(const DialogEntries& e, const Objektdaten* radiusObject) {
    const int kind = e.choice("RGr");
    // Tr2 is disabled under Constant and may still hold another number, so Tr1 stands for both
    // ends.
    if (kind == Constant) return std::make_pair(e.value("Tr1"), e.value("Tr1"));
    if (kind == Linear) return std::make_pair(e.value("Tr1"), e.value("Tr2"));
    std::vector<Extended> radii;
    if (radiusObject) {
        if (!ProfileRadii(ChainOf(*radiusObject), radii) || radii.empty()) return std::nullopt;
    } else {
        std::string r;
        const std::optional<Extended> t0 = ValueOf(e.text("x4")), t1 = ValueOf(e.text("y4"));
        // One step is enough, as only the ends are wanted: 1+t*t from 0 to 2 gives 1 and 5.
        if (!ProfileRadiusFormula(e.text("x3"), e.text("y3"), e.text("z3"), r) || !t0 || !t1 ||
            !SampleRadiusFunction(r, *t0, *t1, 1, radii) || radii.empty())
            return std::nullopt;
    }
    return std::make_pair(radii.front(), radii.back());
}

// A closed curve has one more edge, from its last point back to the first: 40 points give 40 edges
// when closed, 39 when open.
int32_t EdgeCount(const Objektdaten& object) {
    return CurveIsClosed(&object) ? object.pointCount : object.pointCount - 1;
}

// ----- checks

std::vector<DialogCheck> RangeChecks() {
    // An empty result lets the entries pass; a refusal names the field it belongs to. The two
    // radius checks look at their own kind only, since Tr1 and Tr2 mean something else or nothing
    // under the others.
    return {[](const DialogEntries& e) -> std::optional<CheckFailure> {
                const std::optional<Extended> n = ValueOf(e.text("z2"));
                if (!n || WholeAtLeast(n, 1)) return std::nullopt;  // a formula fault is the curve's to show
                return Refusal("z2", 0, "n = 1,2,...", 10);
            },
            [](const DialogEntries& e) -> std::optional<CheckFailure> {
                if (WholeAtLeast(e.value("Tanz"), 3)) return std::nullopt;
                return Refusal("Tanz", 0, "m = 3,4,...", 10);
            },
            [](const DialogEntries& e) -> std::optional<CheckFailure> {
                if (e.choice("RGr") != Linear) return std::nullopt;
                const Extended r1 = e.value("Tr1"), r2 = e.value("Tr2");
                if (r1 < 0) return Refusal("Tr1", 0, "r1 >= 0 !", 10);
                if (r2 < 0) return Refusal("Tr2", 0, "r2 >= 0 !", 10);
                // One radius may be zero, where the tube runs to a point, but not both: 0 and 5
                // pass, 0 and 0 do not.
                if (r1 + r2 < Epsilon) return Refusal("Tr1", 0, "r1 + r2 > 0 !", 10);
                return std::nullopt;
            },
            [](const DialogEntries& e) -> std::optional<CheckFailure> {
                if (e.choice("RGr") != Constant || e.value("Tr1") >= Epsilon) return std::nullopt;
                return Refusal("Tr1", 0, "r > 0 !", 10);
            }};
}

// A typed radius function in one of the three forms, positive over its range.
std::optional<CheckFailure> TypedRadiusFault(const DialogEntries& e) {
    std::string r;
    // In no accepted form: only the focus, as the info explains the forms.
    if (!ProfileRadiusFormula(e.text("x3"), e.text("y3"), e.text("z3"), r)) return Refusal("z3", 0, {}, 10);
    const std::optional<Extended> t0 = ValueOf(e.text("x4")), t1 = ValueOf(e.text("y4"));
    // With a typed centre the radius is tested at the centre's count, the one Complete later
    // copies to z4.
    const std::optional<Extended> n = ValueOf(e.text(Taken(e, Centre) ? "z4" : "z2"));
    // A range or count that does not evaluate gives no refusal here, as there is nothing to
    // sample.
    if (!t0 || !t1 || !n) return std::nullopt;
    std::vector<Extended> radii;
    const std::string fault = RadiusFunctionFault(r, *t0, *t1, *n, radii);
    if (fault.empty()) return std::nullopt;
    return Refusal("z3", 0, e.text("z3") + "\r" + fault, 10);
}

// The order matters: the radii must be readable from the object before their values can be judged,
// and a closed curve is turned away in between with a message of its own.
std::optional<CheckFailure> RadiusObjectFault(const Objektdaten& object) {
    std::vector<Extended> radii;
    if (!ProfileRadii(ChainOf(object), radii)) return Refusal("", 0, {}, 10);
    if (CurveIsClosed(&object)) return MessageRefusal("", 263);
    const std::string fault = ProfileRadiiFault(radii);
    if (!fault.empty()) return Refusal("", 0, fault, 10);
    return std::nullopt;
}

// A closed centre closes the tube on itself: one radius all round.
std::optional<CheckFailure> ClosedCentreFault(const std::vector<CurveAnswers>& answers,
                                              const std::vector<const Objektdaten*>& captured,
                                              const DialogEntries& e) {
    if (answers.empty() || !answers[Centre].closed) return std::nullopt;
    // The captured list may end before the radius curve; a null pointer then sends EndRadii to the
    // typed formula. Radii that cannot be told pass.
    const auto radii = EndRadii(e, captured.size() > RadiusCurve ? captured[RadiusCurve] : nullptr);
    // Constant always passes, its pair being the same number twice. Linear with 1 and 5 on a
    // closed centre is refused.
    if (!radii || radii->first == radii->second) return std::nullopt;
    // Under Function Tr1 is disabled, so the refusal names no field.
    return MessageRefusal(e.choice("RGr") == Function ? "" : "Tr1", 278);
}

std::optional<CheckFailure> ResamplingFault(const std::vector<CurveAnswers>&,
                                            const std::vector<const Objektdaten*>& captured,
                                            const DialogEntries& e) {
    // Two segment counts can only clash when both curves come from the drawing; with a typed curve
    // Complete gives both the same count.
    if (e.choice("RGr") != Function || captured.size() < 2 || !captured[Centre] || !captured[RadiusCurve])
        return std::nullopt;
    // Only the refusal is wanted here; the count is an output that the call requires.
    int64_t samples = 0;
    return ResamplingRefusal(EdgeCount(*captured[Centre]), EdgeCount(*captured[RadiusCurve]), samples);
}

// ----- lines

// Counts and the radius function's form as the DEF line wants them.
void Complete(DialogEntries& e) {
    // Overwrites a text by field name; a name that is not among the fields changes nothing.
    auto set = [&](const char* field, const std::string& text) {
        for (size_t i = 0; i < e.fieldNames.size(); ++i)
            if (e.fieldNames[i] == field) e.texts[i] = text;
    };
    const int kind = e.choice("RGr");
    // Keyword and Lines pass both radii on, so a leftover Tr2 would turn the constant tube into a
    // frustum.
    if (kind == Constant) set("Tr2", e.text("Tr1"));
    if (kind != Function) return;
    if (Taken(e, RadiusCurve)) {
        // The drawn radius curve sets the pace here: a typed centre takes over its segment count.
        // A drawn centre keeps its own, and ResamplingFault has to deal with the pair.
        if (!Taken(e, Centre)) set("z2", e.text("z4"));
        return;
    }
    set("z4", e.text("z2"));  // the radius follows the centre's segments
    // All three fields are read into r before any of them is overwritten. The result is one fixed
    // form, x = 0, y = t and the radius in z3; texts in no accepted form stay as typed.
    std::string r;
    if (!ProfileRadiusFormula(e.text("x3"), e.text("y3"), e.text("z3"), r)) return;
    set("x3", "0");
    set("y3", "t");
    set("z3", r);
}

std::string CentreText(const DialogEntries& e) {
    if (!Taken(e, Centre)) return CurveDefText(ProfileSurfaceDialog().curveGroups[Centre], e, Centre);
    const Objektdaten* centre = NamedCurve(e.curveNames[Centre]);
    // A straight centre gets this far only under Function, the other kinds having become a prism.
    // It is written out as a formula in t, while a bent one is referred to by name.
    if (e.choice("RGr") == Function && centre && PointListCollinear(ChainOf(*centre)))
        return StraightCentreLineFormula(*centre);
    return e.curveNames[Centre];
}

// Has to decide by the same PrismCase as Lines, or the keyword would not fit the lines below it.
std::string Keyword(const DialogEntries& e) {
    Vector3 a, b;
    if (!PrismCase(e, a, b)) return "PROFILFLAECHE";
    return PrismBetweenPointsLines(static_cast<int32_t>(std::lround(e.value("Tanz"))), a, b, e.value("Tr1"),
                                   e.value("Tr2"))
        .keyword;
}

std::vector<std::string> Lines(const DialogEntries& e) {
    Vector3 a, b;
    if (PrismCase(e, a, b))
        return PrismBetweenPointsLines(static_cast<int32_t>(std::lround(e.value("Tanz"))), a, b, e.value("Tr1"),
                                       e.value("Tr2"))
            .Lines();
    // The order inside DEF is centre, radius, m. A bent drawn centre named C with radii 1 and 5
    // and 20 sides gives "  DEF(C,1,5,20)".
    std::string inside = CentreText(e) + ",";
    if (e.choice("RGr") == Function)
        inside += CurveDefText(ProfileSurfaceDialog().curveGroups[RadiusCurve], e, RadiusCurve);
    else
        inside += e.text("Tr1") + "," + e.text("Tr2");
    return {Def(inside + "," + e.text("Tanz"))};
}

// ----- the form

std::vector<FieldSpec> Fields() {
    // The order of the fields is fixed by position: Labels changes entry 6, Tr1, and Enabled
    // returns one flag per field in this order. A new field needs its flag at the same place.
    std::vector<FieldSpec> f = CurveFields({"x1", "y1", "z1", "x2", "y2", "z2"}, 1,
                                           {"5*cos(t)", "5*sin(t)", "t/90*10", "0", "180", "40"});
    f.push_back(LengthField("Tr1", 7, "1", {"r&1(Beginn):", "r&1(begin):"}));
    f.push_back(LengthField("Tr2", 8, "5", {"r&2(Ende):", "r&2(end):"}));
    f.push_back(CurveField("Tanz", 9, "20", {"&Unterteilungen (m):", "&subdivisions (m):"}));
    f.push_back(CurveField("x3", 10, "0", {"x(t) =", "x(t) ="}));
    f.push_back(CurveField("y3", 11, "t", {"y(t) =", "y(t) ="}));
    f.push_back(CurveField("z3", 12, "1+t*t", {"r(&t):", "r(&t):"}));
    f.push_back(CurveField("x4", 13, "0", {"t von:", "t from:"}));
    f.push_back(CurveField("y4", 14, "2", {"t bis:", "t to:"}));
    f.push_back(CurveField("z4", 15, "40", {"Segmente:", "segments:"}));
    return f;
}

std::vector<Caption> Labels(const std::vector<int>& chosen) {
    std::vector<Caption> labels;
    for (const FieldSpec& f : Fields()) labels.push_back(f.label);
    // With one radius there is no beginning or end to tell apart, so Tr1 gets a plain caption.
    if (!chosen.empty() && chosen[0] == Constant) labels[6] = {"Radius(r):", "radius(r):"};
    return labels;
}

// x3, y3 and z4 are filled in by the dialog itself.
std::vector<bool> Enabled(const std::vector<int>& chosen) {
    // Before anything is chosen the kind is Linear, the same default Make gives the choice.
    const int kind = chosen.empty() ? Linear : chosen[0];
    const bool function = kind == Function;
    return {true, true, true, true, true, true, !function, kind == Linear, true, false, false, function,
            function, function, false};
}

CurveGroupSpec CentreGroup() {
    CurveGroupSpec g;
    g.pickCaption = {"wähle   Mittenkurve", "select  center curve"};
    g.prompt = {" Mittenkurve: ", " center curve: "};
    g.curveLabel = "Lleit";
    g.keepBox = "CHbei";
    g.keepCaption = {"Mittenkurve &beibehalten", "&keep center curve"};
    g.remembered = &CentreRange;
    // ClosedCentreFault reads this answer for the centre.
    g.asked.closed = true;
    g.runsFromPickedEnd = true;
    return g;
}

CurveGroupSpec RadiusGroup() {
    CurveGroupSpec g;
    // The second group needs field names of its own, so that it does not share the centre's
    // fields.
    g.x = "x3", g.y = "y3", g.z = "z3", g.start = "x4", g.end = "y4", g.count = "z4";
    g.pickLabel = "LP2";
    g.pickCaption = {"wähle   Radiusfunktion", "select  radius function"};
    g.prompt = {"Radiusfunktion: ", "radius function: "};
    g.curveLabel = "Lrad";
    g.keepBox = "CHbeiR";
    g.keepCaption = {"Radiusfunktion b&eibehalten", "k&eep radius function"};
    g.remembered = &RadiusRange;
    g.typedCheck = [](const CurveAnswers&, const DialogEntries& e) { return TypedRadiusFault(e); };
    g.objectCheck = [](const Objektdaten& object, const DialogEntries&) { return RadiusObjectFault(object); };
    // The radius curve plays a part only under Function; an empty choice leaves it out as well.
    g.usedUnder = [](const std::vector<int>& chosen) { return !chosen.empty() && chosen[0] == Function; };
    return g;
}

DialogDescription Make() {
    DialogDescription d;
    d.windowName = "TFrohrflneu";
    d.caption = {"Profilfläche", "profile surface"};
    d.menuItem = "Rohrflchen1";
    d.fields = Fields();
    d.choices = {{"RGr",
                  {"&Radius", "&radius"},
                  {{"konstant", "constant"}, {"linear", "linear"}, {"Funktion", "function"}},
                  Linear}};
    d.checks = RangeChecks();
    d.fieldLabels = Labels;
    d.enabledFields = Enabled;
    // The order has to follow Centre and RadiusCurve, which index this list.
    d.curveGroups = {CentreGroup(), RadiusGroup()};
    d.curvesEntriesChecks = {ClosedCentreFault, ResamplingFault};
    d.complete = Complete;
    // Each formula falls back on its default separately, so one remembered as empty does not show
    // an empty field.
    d.onShow = [](DialogEntries& e) {
        const char* names[3] = {"x1", "y1", "z1"};
        for (size_t k = 0; k < 3; ++k)
            for (size_t i = 0; i < e.fieldNames.size(); ++i)
                if (e.fieldNames[i] == names[k])
                    e.texts[i] = CentreFormulas[k].empty() ? CentreFormulaDefaults[k] : CentreFormulas[k];
    };
    d.keyword = Keyword;
    d.parameterLines = Lines;
    d.infoMessage = 277;
    d.infoMessageOf = [](const std::vector<int>& chosen) {
        return !chosen.empty() && chosen[0] == Function ? 290 : 277;
    };
    return d;
}

// The sign is written apart from the amount, so that a falling coordinate reads "2-3*t" and not
// "2+-3*t". A change below Epsilon leaves just the constant.
std::string CoordinateText(Extended p, Extended d) {
    if (std::fabs(d) < Epsilon) return FormatNumberDefault(p);
    return FormatNumberDefault(p) + (d >= 0 ? "+" : "-") + FormatNumberDefault(std::fabs(d)) + "*t";
}

}  // namespace

const DialogDescription& ProfileSurfaceDialog() {
    // Built at the first call and kept, so the reference stays valid. Make may store CentreText's
    // and Lines' callers but must not run them: they ask for this description, which would enter
    // its initialisation again.
    static const DialogDescription d = Make();
    return d;
}

void RememberProfileCentreFormulas(const std::string& x, const std::string& y, const std::string& z) {
    CentreFormulas = {x, y, z};
}

std::optional<CheckFailure> ResamplingRefusal(int32_t e, int32_t k, int64_t& samples) {
    samples = 0;
    // Without an edge on either curve there is no common multiple to work with; samples stays 0.
    if (e < 1 || k < 1) return Refusal("", 0, "?", 10);
    // Taken in 64 bits, as the multiple of two 32-bit counts can outgrow them. 40 and 30 give 120
    // and pass; 199 and 200 give 39800 and are refused, with samples still set.
    samples = std::lcm(int64_t{e}, int64_t{k});
    if (samples <= LargestResampling) return std::nullopt;
    const std::string counts = std::to_string(e) + ", " + std::to_string(k);
    return TextRefusal("", {"Die Segmentzahlen " + counts + " von Mittenkurve und Radiuskurve\r" +
                                "verlangen zu viele Stützpunkte (" + std::to_string(samples) + " > " +
                                std::to_string(LargestResampling) + ").",
                            "The segment counts " + counts + " of centre curve and radius curve\r" +
                                "need too many samples (" + std::to_string(samples) + " > " +
                                std::to_string(LargestResampling) + ")."});
}

// Only the ends and the number of segments go into the text; the positions of the points between
// are not kept. From (0,0,0) to (0,0,10) with 5 points z becomes 0+10*t and the count 4.
std::string StraightCentreLineFormula(const Objektdaten& centre) {
    const Vector3 p = centre.firstPoint->position, q = centre.lastPoint->position;
    return CoordinateText(p.x, q.x - p.x) + "," + CoordinateText(p.y, q.y - p.y) + "," +
           CoordinateText(p.z, q.z - p.z) + ",0,1," + std::to_string(centre.pointCount - 1);
}

}  // namespace kiv
