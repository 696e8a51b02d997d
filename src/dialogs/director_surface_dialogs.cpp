/*
 * Describes two dialogs that each lay a surface between two curves, and supplies the checks and
 * lines behind them. Each description is built once and holds callbacks: simple checks of the
 * count and plane, then a check that samples both curves and hands them to the protocol's own
 * test. The curve checks may change the entries, and the parameter line is composed from entries
 * as one DEF text. The torse's preview shares its sampling and ruling step with the OK check, so
 * both judge the curves alike.
 */
#include "dialogs/director_surface_dialogs.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "dialogs/curve_group.h"
#include "dialogs/curve_surface_parts.h"
#include "dialogs/director_curve_samples.h"
#include "dialogs/form_services.h"
#include "platform/failure_window.h"
#include "protocol/director_curve_checks.h"

namespace kiv {

namespace {

const std::array<const char*, 6> FirstCurve = {"x1", "y1", "z1", "x2", "y2", "z2"};
const std::array<const char*, 6> SecondCurve = {"x3", "y3", "z3", "x4", "y4", "z4"};
const std::array<const char*, 4> PlaneFields = {"EDa", "EDb", "EDc", "EDd"};

std::string Def(const std::string& inside) { return "  DEF(" + inside + ")"; }

std::string Number(Extended x) { return Trim(FormatNumberDefault(x)); }

// Gives write access to a field's text by name. A write under an unknown name lands in a spare
// string and reaches no field.
std::string& TextOf(DialogEntries& e, const std::string& name) {
    for (size_t i = 0; i < e.fieldNames.size(); ++i)
        if (e.fieldNames[i] == name) return e.texts[i];
    static std::string none;
    return none;
}

// n: a whole number of at least 1.
std::optional<CheckFailure> WholeCount(const DialogEntries& e) {
    const std::optional<Extended> n = ValueOf(e.text("EDn"));
    // 5 passes; 0.5 and 2.5 do not, nor does a text without a value. The refusal carries no
    // message, so it only beeps at the field.
    if (n && *n >= 1 && *n == std::nearbyint(*n)) return std::nullopt;
    return CheckFailure{"EDn", 0, {}, 10};
}

// The count as written: negated in parentheses for the variant.
std::string CountText(const DialogEntries& e, bool negated) {
    // The parentheses keep a formula whole: 2+3 becomes -(2+3), which is -5, whereas -2+3 would be
    // 1.
    return negated ? "-(" + e.text("EDn") + ")" : e.text("EDn");
}

CurveGroupSpec DirectorGroup(int which, RememberedRange* remembered) {
    const std::string n = std::to_string(which + 1);
    CurveGroupSpec g;
    // The first curve keeps the names CurveGroupSpec starts with; only the second needs its own.
    // Range and count sit in fields named like coordinates: x4 is the start, y4 the end and z4 the
    // count.
    if (which == 1) g.x = "x3", g.y = "y3", g.z = "z3", g.start = "x4", g.end = "y4", g.count = "z4";
    g.pickLabel = "LP" + n;
    g.pickCaption = {"wähle   Leitkurve c" + n, "select  generating curve c" + n};
    g.prompt = {"Leitkurve c" + n + ": ", "generating curve c" + n + ": "};
    g.curveLabel = "LLeit" + n;
    g.keepBox = "CHbei" + n;
    g.keepCaption = {"Leitkurve&" + n + " beibehalten", "keep generating curve &" + n};
    g.remembered = remembered;
    g.asked.closed = true;
    return g;
}

// The order is fixed: six fields for each curve, then the count at index 12. What a dialog appends
// starts at index 13, and the conoid's enabling rule counts on that.
std::vector<FieldSpec> DirectorFields(const std::array<std::string, 6>& c1, const std::array<std::string, 6>& c2,
                                      Caption countLabel) {
    std::vector<FieldSpec> fields = CurveFields(FirstCurve, 1, c1);
    for (FieldSpec& f : CurveFields(SecondCurve, 7, c2)) fields.push_back(f);
    fields.push_back(CurveField("EDn", 13, "5", std::move(countLabel)));
    return fields;
}

std::string BothCurves(const DialogDescription& d, const DialogEntries& e) {
    return CurveDefText(d.curveGroups[0], e, 0) + "," + CurveDefText(d.curveGroups[1], e, 1);
}

// ----- the conoid

RememberedRange ConoidRange1{"30", "150", "20"};
// Not constant, and at namespace scope, because the curve groups keep pointers to these ranges for
// as long as the dialog description lives.
RememberedRange ConoidRange2{"-6", "6", "12"};

// Normals and texts are indexed by the item of the choice Keb, in the order [xy], [yz], [xz]; all
// three lists must be changed together.
const Vector3 CoordinatePlaneNormals[3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
const char* const CoordinatePlaneTexts[3] = {"0, 0, 1", "1, 0, 0", "0, 1, 0"};

// The typed plane: an empty edit silently, a faulty one with the reader's text.
std::optional<CheckFailure> ReadTypedPlane(const DialogEntries& e, Plane& plane) {
    std::array<std::string, 4> t;
    for (size_t k = 0; k < 4; ++k) {
        t[k] = e.text(PlaneFields[k]);
        // Emptiness is tested field by field before anything is parsed, so the first empty field
        // gets the focus without a message.
        if (Trim(t[k]).empty()) return CheckFailure{PlaneFields[k], 0, {}, 10};
    }
    const PlaneEditsResult read = ReadPlaneEdits(t[0], t[1], t[2], t[3], plane);
    if (read.fault == PlaneEditFault::None) return std::nullopt;
    // The fault's number less one is the index of the field: a fault numbered 2 focuses EDb.
    // NoPlane concerns the coefficients together, so it goes to the first.
    const int k = read.fault == PlaneEditFault::NoPlane ? 0 : static_cast<int>(read.fault) - 1;
    return CheckFailure{PlaneFields[static_cast<size_t>(k)], 0, read.errorText, 10};
}

std::optional<CheckFailure> DirectorPlaneCheck(const DialogEntries& e) {
    // For a coordinate plane the four edits are not read, as its normal comes from the table.
    if (e.choice("Keb") != AnyDirectorPlane) return std::nullopt;
    Plane plane;
    return ReadTypedPlane(e, plane);
}

Vector3 DirectorNormal(const DialogEntries& e) {
    const int item = e.choice("Keb");
    if (item >= 0 && item < AnyDirectorPlane) return CoordinatePlaneNormals[item];
    Plane plane;
    // The refusal is dropped here, since DirectorPlaneCheck is the one that reports a faulty
    // plane. This call only wants the normal.
    ReadTypedPlane(e, plane);
    return plane.normal;
}

// Only the normal is written, as the director plane gives a direction and its fourth coefficient
// has no effect on that. A typed plane appears as evaluated numbers, not as the formulas entered.
std::string DirectorPlaneText(const DialogEntries& e) {
    const int item = e.choice("Keb");
    if (item >= 0 && item < AnyDirectorPlane) return CoordinatePlaneTexts[item];
    const Vector3 n = DirectorNormal(e);
    return Number(n.x) + "," + Number(n.y) + "," + Number(n.z);
}

// The DEF line's test of the curves; generators of one direction make one strip, and the count says so.
std::optional<CheckFailure> ConoidCurvesCheck(const std::vector<CurveAnswers>&, const CapturedCurves& captured,
                                              DialogEntries& e) {
    SampledCurves curves;
    if (!SampleDirectorCurves(ConoidDialog(), e, captured, curves)) return CheckFailure{"x1", 0, {}, 10};
    const ConoidCurveStatus status = CheckConoidCurves(curves[0].chain, curves[1].chain, DirectorNormal(e));
    std::string& text = model().ErrorText;
    // The refusal takes its copy of the error text before the clearing below, because text is a
    // reference into the model. The clearing happens on acceptance too, so no message lingers.
    CheckFailure refusal{"", 0, text, 10};
    text.clear();
    // Done before the status is judged, and on the entries themselves, so lines composed from
    // these entries carry the count 1.
    if (status == ConoidCurveStatus::GeneratorsParallel) TextOf(e, "EDn") = "1";
    if (ConoidStatusAccepted(status)) return std::nullopt;
    return refusal;
}

// Mirrors the chosen plane in the four edits. Item 2, [xz], gives 0, 1, 0, 0, the plane y = 0; the
// free choice puts a question mark in each edit to be replaced.
void ConoidPlaneClicked(const std::string& choice, DialogEntries& e) {
    if (choice != "Keb") return;
    const int item = e.choice("Keb");
    for (const char* name : PlaneFields) TextOf(e, name) = item == AnyDirectorPlane ? "?" : "0";
    if (item == 0) TextOf(e, "EDc") = "1";
    if (item == 1) TextOf(e, "EDa") = "1";
    if (item == 2) TextOf(e, "EDb") = "1";
}

DialogDescription MakeConoid() {
    DialogDescription d;
    d.windowName = "TFkonoid";
    d.caption = {"Konoid", "conoidal surface"};
    d.menuItem = "konoidaleFlchen1";
    d.fields = DirectorFields({"5", "5*cos(t)", "5*sin(t)", "30", "150", "20"}, {"0", "t", "5", "-6", "6", "12"},
                              {"&Unterteilungen(n>=1):", "&subdivisions(n>=1):"});
    // These texts must agree with the preselected item 2 below, whose normal is 0, 1, 0.
    const char* planeTexts[4] = {"0", "1", "0", "0"};
    for (size_t k = 0; k < 4; ++k) {
        const std::string letter(1, static_cast<char>('a' + k));
        d.fields.push_back(CurveField(PlaneFields[k], 0, planeTexts[k], {letter + ":", letter + ":"}));
    }
    d.choices = {{"Keb",
                  {"Ric&htebene", "director &plane"},
                  {{"[xy] - Ebene", "[xy] - plane"},
                   {"[yz] - Ebene", "[yz] - plane"},
                   {"[xz] - Ebene", "[xz] - plane"},
                   {"beliebige Ebene", "any plane"}},
                  2},
                 {"ChKmodell", {"&Kantenmodell", "&edge model"}, {}, 0, false, true}};
    d.enabledFields = [](const std::vector<int>& chosen) {
        std::vector<bool> enabled(17, true);
        // Indices 13 to 16 are the plane's four edits, open only for the free plane. chosen[0] is
        // Keb because it comes first in the choices; a new field or choice placed ahead shifts
        // these numbers.
        for (size_t i = 13; i < 17; ++i) enabled[i] = !chosen.empty() && chosen[0] == AnyDirectorPlane;
        return enabled;
    };
    d.choiceClicked = ConoidPlaneClicked;
    d.checks = {WholeCount, DirectorPlaneCheck};
    d.curveGroups = {DirectorGroup(0, &ConoidRange1), DirectorGroup(1, &ConoidRange2)};
    d.curvesEntriesChecks = {ConoidCurvesCheck};
    d.worldCoordinatesOnly = true;
    d.keyword = [](const DialogEntries&) { return std::string("KONOID"); };
    d.parameterLines = [](const DialogEntries& e) {
        // The edge model is passed on through the sign of the count: 5 is written as -(5) when the
        // box is ticked.
        return std::vector<std::string>{Def(BothCurves(ConoidDialog(), e) + "," + DirectorPlaneText(e) + "," +
                                            CountText(e, e.choice("ChKmodell") == 1))};
    };
    d.infoMessage = 269;
    d.infoText = InfoText({"", ""}, {269, 271});
    return d;
}

// ----- the connecting torse

RememberedRange TorseRange1{"0", "360", "60"};
RememberedRange TorseRange2{"0", "360", "40"};

const Caption SegmentRefused{"Strecke nicht zulässig!", "line segment not allowed!"};

std::optional<CheckFailure> NoSingleSegment(const Objektdaten& object, const DialogEntries&) {
    const long points = Length(ListEnds<const PointNode>{object.firstPoint, object.lastPoint});
    const long edges = Length(ListEnds<const EdgeNode>{object.firstEdge, object.lastEdge});
    // Both counts are needed to recognise a lone segment: two points joined by one edge. A longer
    // polyline passes.
    if (points == 2 && edges == 1) return TextRefusal("", SegmentRefused);
    return std::nullopt;
}

// Samples both curves, then fills l1 and l2 with the matching ends of the rulings. The caller owns
// all the lists, and the samples stay available to it for questions about closing or length.
TorseRulingsStatus TorseRulings(const DialogEntries& e, const std::vector<const Objektdaten*>& captured,
                                OwnedList<PointNode>& l1, OwnedList<PointNode>& l2, SampledCurves& curves) {
    if (!SampleDirectorCurves(ConnectingTorseDialog(), e, captured, curves)) return TorseRulingsStatus::CurvesRefused;
    return CheckConnectingTorse(curves[0].closed, curves[1].closed, curves[0].chain, curves[1].chain,
                                e.choice("Chabw") == 1, l1, l2, TellAtOnce);
}

std::optional<CheckFailure> TorseCurvesCheck(const std::vector<CurveAnswers>&, const CapturedCurves& captured,
                                             DialogEntries& e) {
    // The check needs only the status; the rulings and samples are freed on return.
    OwnedList<PointNode> l1, l2;
    SampledCurves curves;
    const TorseRulingsStatus status = TorseRulings(e, captured, l1, l2, curves);
    if (status == TorseRulingsStatus::Ok) return std::nullopt;
    // Strips that cannot be built are not offered again.
    const std::string untick = status == TorseRulingsStatus::StructureImpossible ? "Chabw" : "";
    return CheckFailure{untick, 0, TorseRulingsText(status), 10};
}

DialogDescription MakeConnectingTorse() {
    DialogDescription d;
    d.windowName = "TFverbt";
    d.caption = {"Verbindungstorse", "developable surface"};
    d.menuItem = "RegelflcheVerbindungstorse1";
    d.fields = DirectorFields({"5*cos(t)", "5*sin(t)", "6+4*sin(t)*cos(t)", "0", "360", "60"},
                              {"3*cos(t)", "3*sin(t)", "0", "0", "360", "40"},
                              {"&Unterteilungen (n):", "&subdivisions (n):"});
    d.choices = {{"Chabw", {"Struktur &abwickelbar", "structure &developable"}, {}, 0, false, true}};
    d.checks = {WholeCount};
    d.curveGroups = {DirectorGroup(0, &TorseRange1), DirectorGroup(1, &TorseRange2)};
    for (CurveGroupSpec& g : d.curveGroups) {
        g.objectCheck = NoSingleSegment;
        g.objectCheckedWhenTaken = true;
        g.focusAfterRefusal = "Bvor";
    }
    d.curvesEntriesChecks = {TorseCurvesCheck};
    d.worldCoordinatesOnly = true;
    d.keyword = [](const DialogEntries&) { return std::string("VBTORSE"); };
    d.parameterLines = [](const DialogEntries& e) {
        // Here the negated count stands for the developable structure.
        return std::vector<std::string>{
            Def(BothCurves(ConnectingTorseDialog(), e) + "," + CountText(e, e.choice("Chabw") == 1))};
    };
    d.infoMessage = 288;
    return d;
}

}  // namespace

// The description is built on the first call. The callbacks ask for this dialog again, which works
// because they run only after it is complete; calling them while it is being built would re-enter
// its own initialisation.
const DialogDescription& ConoidDialog() {
    static const DialogDescription d = MakeConoid();
    return d;
}

const DialogDescription& ConnectingTorseDialog() {
    static const DialogDescription d = MakeConnectingTorse();
    return d;
}

TorsePreview PreviewConnectingTorse(const DialogEntries& entries, const std::vector<const Objektdaten*>& captured) {
    // A copy, so that clearing the tick for the preview leaves the caller's entries as they were.
    DialogEntries plain = entries;
    for (size_t i = 0; i < plain.choiceNames.size(); ++i)
        if (plain.choiceNames[i] == "Chabw") plain.choices[i] = 0;  // the strip test is OK's
    OwnedList<PointNode> l1, l2;
    SampledCurves curves;
    const TorseRulingsStatus status = TorseRulings(plain, captured, l1, l2, curves);
    TorsePreview preview;
    preview.refusal = TorseRulingsText(status);
    if (status != TorseRulingsStatus::Ok) return preview;
    preview.ok = true;
    // The lists are walked in step, the nth point of one being joined to the nth of the other; the
    // walk ends with the shorter.
    for (auto [p, q] = std::pair{l1.head(), l2.head()}; p && q; p = p->next, q = q->next)
        preview.rulings.emplace_back(p->position, q->position);
    const auto a = static_cast<size_t>(Length(curves[0].chain.ends()));
    // The ends close only if the first curve is closed and has as many rulings as points. With 60
    // points, 60 rulings close and 45 do not. The sampled chain has already lost a repeated last
    // point, so the counts compare directly.
    preview.c1Closes = curves[0].closed && a == preview.rulings.size();
    // The second curve closes only along with the first, even when it is closed itself.
    preview.c2Closes = preview.c1Closes && curves[1].closed;
    return preview;
}

}  // namespace kiv
