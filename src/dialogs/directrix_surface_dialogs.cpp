// The general cylinder and cone over a profile curve and the translational
// surface of a profile moved along a path curve.

#include <cmath>

#include "core/number_format.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "dialogs/curve_group.h"
#include "dialogs/curve_surface_dialogs.h"
#include "dialogs/curve_surface_parts.h"
#include "geometry/curve_chains.h"
#include "protocol/curve_objects.h"
#include "protocol/generators/cylinder_cone.h"

namespace kiv {

namespace {

// The first three names hold the formulas, the last three the start, end and count of the
// parameter, so x2, y2 and z2 are no coordinates. MakeTranslation spells out the same layout when
// it names the fields of the second curve.
const std::array<const char*, 6> FirstCurve = {"x1", "y1", "z1", "x2", "y2", "z2"};
const std::array<const char*, 6> SecondCurve = {"x3", "y3", "z3", "x4", "y4", "z4"};
const Caption LengthPositive{"Länge > 0 !", "length > 0 !"};

std::string Def(const std::string& inside) { return "  DEF(" + inside + ")"; }

// The same three fields are the direction of a cylinder but the apex of a cone, so what the vector
// means depends on the dialog that asks.
Vector3 VectorOf(const DialogEntries& e) { return {e.value("tx"), e.value("ty"), e.value("tz")}; }

std::string Number(Extended x) { return Trim(FormatNumberDefault(x)); }

// The field names of the group stay at their defaults here; a second curve in the same dialog has
// to set its own, as the path in MakeTranslation does. Only the pointer to the range is kept, so
// the range must live as long as the group is used.
CurveGroupSpec ProfileGroup(RememberedRange* remembered) {
    CurveGroupSpec g;
    g.pickCaption = {"wähle   Leitkurve", "select  profile curve"};
    g.prompt = {"Leitkurve: ", "profile curve: "};
    g.keepCaption = {"Leitkurve &beibehalten", "&keep profile curve"};
    g.remembered = remembered;
    // The plane has to be asked for because the checks read planar, normal and d from the curve's
    // answers.
    g.asked.planar = true;
    return g;
}

// The directrix's plane must not hold the cylinder's direction or the cone's apex.
std::optional<CheckFailure> PlaneFault(bool cone, bool planar, const Plane& plane, const DialogEntries& e) {
    // A curve that isn't planar has no plane to collide with, so it passes and the plane argument
    // is not looked at.
    if (!planar) return std::nullopt;
    // The fault is itself the message number, with 0 for a usable plane, and is reported at the
    // first direction or apex field.
    if (const int32_t fault = DirectrixPlaneFault(cone, plane, VectorOf(e)); fault != 0)
        return MessageRefusal("tx", fault);
    return std::nullopt;
}

// A profile reaches the dialog typed or picked, so the same rule is hung on both checks. They
// differ only in where the plane comes from: the answers for a typed curve, the object's own
// points for a picked one.
void AddDirectrixChecks(CurveGroupSpec& g, bool cone) {
    g.typedCheck = [cone](const CurveAnswers& a, const DialogEntries& e) {
        return PlaneFault(cone, a.planar, {a.normal, a.d}, e);
    };
    // The flag starts at 1, so the chain counts as planar only when PlaneOfPointList sets it to 0.
    // A chain without a plane then passes PlaneFault like any other non-planar curve.
    g.objectCheck = [cone](const Objektdaten& object, const DialogEntries& e) {
        Plane plane;
        int32_t failed = 1;
        PlaneOfPointList(ChainOf(object), plane, failed);
        return PlaneFault(cone, failed == 0, plane, e);
    };
}

// ----- the cylinder

RememberedRange CylinderRange{"-4", "4", "40"};

// The direction class of the choice: the axis it runs along, else "beliebig".
int DirectionClass(const Vector3& v) {
    // The sign plays no part: (0, 0, -5) gives 2 just like (0, 0, 5). A zero vector meets the
    // first test below and gives 0.
    auto small = [](Extended a) { return std::fabs(a) < Epsilon; };
    if (small(v.y) && small(v.z)) return 0;
    if (small(v.x) && small(v.z)) return 1;
    if (small(v.x) && small(v.y)) return 2;
    // The numbers are positions in the "modell" choice of MakeCylinder and must follow its order.
    // Item 3, normal to a plane, is never returned; a slanted direction such as (1, 1, 0) gives 4.
    return 4;
}

// Names and items lie in parallel lists, matched by index. An unknown name changes nothing.
void SetChoice(DialogEntries& e, const std::string& name, int item) {
    for (size_t i = 0; i < e.choiceNames.size(); ++i)
        if (e.choiceNames[i] == name) e.choices[i] = item;
}

// Returns a reference so that callers write straight into the dialog's entry. For an unknown name
// they get a shared string that belongs to no field.
std::string& TextOf(DialogEntries& e, const std::string& name) {
    for (size_t i = 0; i < e.fieldNames.size(); ++i)
        if (e.fieldNames[i] == name) return e.texts[i];
    static std::string none;
    return none;
}

// A direction field left: its value checked; with all three filled the length
// and the direction's class follow. The length field scales the direction.
std::optional<CheckFailure> CylinderFieldLeft(const std::string& field, DialogEntries& e) {
    const bool component = field == "tx" || field == "ty" || field == "tz";
    if (!component && field != "tL") return std::nullopt;
    std::string& text = TextOf(e, field);
    // An empty field is no error: tL may stay empty, and an unfinished direction is judged later
    // by the dialog's checks.
    if (Trim(text).empty()) return std::nullopt;
    // The text is the entry itself, so the user sees the decimal point that replaced the comma.
    CommaToDecimalPoint(text);
    if (!ValueOf(text)) return CheckFailure{field, 0, {}, 10};
    // Here the length drives the components, while below the components drive the length. The
    // choice is left as it stands.
    if (field == "tL") return ScaleDirectionToLength(TextOf(e, "tx"), TextOf(e, "ty"), TextOf(e, "tz"), text);
    std::optional<Extended> v[3] = {ValueOf(e.text("tx")), ValueOf(e.text("ty")), ValueOf(e.text("tz"))};
    // One empty component ends the work quietly, whatever ValueOf makes of an empty text, so no
    // length is shown for half a direction. A faulty neighbour is passed over in the same way
    // below, since the refusal belongs to the field being left.
    for (const char* name : {"tx", "ty", "tz"})
        if (Trim(e.text(name)).empty()) return std::nullopt;
    if (!v[0] || !v[1] || !v[2]) return std::nullopt;
    const Vector3 direction{*v[0], *v[1], *v[2]};
    // With 3, 4, 0 the length becomes 5 and the choice "any"; with 0, 0, 7 it becomes 7 and the
    // choice the z direction.
    TextOf(e, "tL") = Number(VecLength(direction));
    SetChoice(e, "modell", DirectionClass(direction));
    return std::nullopt;
}

void CylinderChoice(const std::string& choice, DialogEntries& e) {
    const int item = e.choice(choice);
    // Items 3 and 4 name no axis, so the fields keep what they hold.
    if (choice != "modell" || item > 2) return;
    // Exactly the component whose index equals the item becomes 1: item 1 gives 0, 1, 0. The
    // length below must be set with them to stay the size of that vector.
    for (int k = 0; k < 3; ++k) TextOf(e, k == 0 ? "tx" : k == 1 ? "ty" : "tz") = k == item ? "1" : "0";
    TextOf(e, "tL") = "1";
}

// The length field is only a help for entering the direction: it never reaches the parameter line,
// which carries the curve and tx, ty, tz. A new length therefore has to work through
// CylinderFieldLeft, which rescales the three components.
DialogDescription MakeCylinder() {
    DialogDescription d;
    d.windowName = "TFallgzyl";
    d.caption = {"allg. Prismen- bzw. Zylinderfläche", "Prismatic, cylindrical surfaces"};
    d.menuItem = "allgZylinderflchen1";
    d.fields = CurveFields(FirstCurve, 1, {"0", "t", "2+t*t/4", "-4", "4", "40"});
    d.fields.push_back(CurveField("tx", 7, "10", {"trans&x:", "trans&x:"}));
    d.fields.push_back(CurveField("ty", 8, "0", {"trans&y:", "trans&y:"}));
    d.fields.push_back(CurveField("tz", 9, "0", {"trans&z:", "trans&z:"}));
    d.fields.push_back(CurveField("tL", 0, "10", {"&Länge:", "&length:"}));  // may stay empty: then |v|
    // The order of the items is what DirectionClass returns and CylinderChoice expects: 0 to 2 for
    // the axes, 4 for any direction.
    d.choices = {{"modell",
                  {"&Schiebrichtung", "&direction"},
                  {{"x - Richtung", "x - direction"},
                   {"y - Richtung", "y - direction"},
                   {"z - Richtung", "z - direction"},
                   {"normal zu Ebene", "normal to a plane"},
                   {"beliebig", "any"}},
                  0}};
    d.checks = {[](const DialogEntries& e) -> std::optional<CheckFailure> {
        // Tested even when a length is typed, since a zero vector has no direction that a length
        // could scale.
        if (VecLength(VectorOf(e)) < Epsilon) return TextRefusal("tx", LengthPositive);
        if (Trim(e.text("tL")).empty()) return std::nullopt;
        const std::optional<Extended> length = ValueOf(e.text("tL"));
        if (!length) return CheckFailure{"tL", 0, {}, 10};
        if (*length < Epsilon) return TextRefusal("tx", LengthPositive);
        return std::nullopt;
    }};
    // An empty length is filled from the components, so 3, 4, 0 yields 5. A typed length is kept.
    d.complete = [](DialogEntries& e) {
        if (Trim(e.text("tL")).empty()) TextOf(e, "tL") = Number(VecLength(VectorOf(e)));
    };
    CurveGroupSpec g = ProfileGroup(&CylinderRange);
    AddDirectrixChecks(g, false);
    g.emptiedByPick = {"tx", "ty", "tz", "tL"};
    // The group is copied into the description, so anything set on g has to be set before this
    // line.
    d.curveGroups = {g};
    d.fieldLeft = CylinderFieldLeft;
    d.choiceClicked = CylinderChoice;
    d.keyword = [](const DialogEntries&) { return std::string("ZYLINDERFLAECHE"); };
    d.parameterLines = [](const DialogEntries& e) {
        // The group is taken from the finished dialog, not captured. This must not run while
        // MakeCylinder is still working, because it would re-enter the initialisation of the
        // static in CylinderSurfaceDialog. The direction is copied as typed, not as an evaluated
        // number.
        return std::vector<std::string>{Def(CurveDefText(CylinderSurfaceDialog().curveGroups[0], e, 0) + "," +
                                            e.text("tx") + "," + e.text("ty") + "," + e.text("tz"))};
    };
    d.infoMessage = 262;
    d.infoText = InfoText({"Leitkurve ", "As profile curve\r"}, {262, 258});
    return d;
}

// ----- the cone

RememberedRange ConeRange{"-4", "4", "40"};

// Here tx, ty, tz are the apex and tL is a percentage. Unlike the cylinder's length, it does not
// rescale the other fields but goes into the parameter line as a value of its own.
DialogDescription MakeCone() {
    DialogDescription d;
    d.windowName = "TFallgkeg";
    d.caption = {"allg. Pyramiden- bzw. Kegelfläche", "Pyramid-, cone surface"};
    d.menuItem = "allgKeg";
    d.fields = CurveFields(FirstCurve, 1, {"0", "t", "2+t*t/4", "-4", "4", "40"});
    d.fields.push_back(CurveField("tx", 7, "10", {"&x:", "&x:"}));
    d.fields.push_back(CurveField("ty", 8, "0", {"&y:", "&y:"}));
    d.fields.push_back(CurveField("tz", 9, "0", {"&z:", "&z:"}));
    d.fields.push_back(CurveField("tL", 10, "100", {"&Länge(L) %:", "&length(L) %:"}));
    d.checks = {[](const DialogEntries& e) -> std::optional<CheckFailure> {
        const Extended L = e.value("tL");
        // Only the upper side is bounded, so negative percentages pass: -50 and -250 are accepted,
        // 0 and 120 refused.
        if (std::fabs(L) >= Epsilon && L <= 100) return std::nullopt;
        const std::string text = "|L| > 0, L <= 100% !";
        return TextRefusal("tL", {text, text});
    }};
    CurveGroupSpec g = ProfileGroup(&ConeRange);
    // True selects the apex test: the profile's plane must not contain the point in tx, ty, tz.
    AddDirectrixChecks(g, true);
    d.pointPicks = {{"TLSV", {"  wähle   Spitze ", "  select  centre "}, {"wähle Spitze", "select centre"},
                     {"tx", "ty", "tz"}, "tL", ""}};
    g.emptiedByPick = {"tx", "ty", "tz"};
    d.curveGroups = {g};
    d.keyword = [](const DialogEntries&) { return std::string("KEGELFLAECHE"); };
    d.parameterLines = [](const DialogEntries& e) {
        // The percentage is written even when it is 100, whereas the translational surface leaves
        // out that value.
        return std::vector<std::string>{Def(CurveDefText(ConeSurfaceDialog().curveGroups[0], e, 0) + "," +
                                            e.text("tx") + "," + e.text("ty") + "," + e.text("tz") + "," +
                                            e.text("tL"))};
    };
    d.infoMessage = 262;
    d.infoText = InfoText({"Leitkurve ", "As profile curve\r"}, {262, 258});
    return d;
}

// ----- the translational surface

const Caption SameCurve{"Leitkurve und Schiebkurve sind dieselbe Kurve.", "The profile and the path are the same curve."};

// Makes two formulas comparable as text, so "2 + t*t/4" equals "2+T*T/4". Nothing is evaluated:
// "t*2" and "2*t" remain different.
std::string Compact(const std::string& text) {
    std::string compact;
    for (char c : UpperCase(text))
        if (c != ' ') compact += c;
    return compact;
}

// A typed path with the typed profile's formulas and range, either way round,
// is the same curve: what picking one formula curve twice leaves in the fields.
bool PathIsTypedProfile(const DialogEntries& e) {
    // With a name for the first curve the profile isn't described by the typed fields, so
    // comparing them would prove nothing.
    if (!e.curveNames.empty() && !e.curveNames[0].empty()) return false;
    auto same = [&e](const char* a, const char* b) { return Compact(e.text(a)) == Compact(e.text(b)); };
    if (!same("x1", "x3") || !same("y1", "y3") || !same("z1", "z3")) return false;
    // A range of -3 to 3 matches both -3 to 3 and 3 to -3. The counts z2 and z4 are left out,
    // since a finer division does not make another curve.
    return (same("x2", "x4") && same("y2", "y4")) || (same("x2", "y4") && same("y2", "x4"));
}

// The groups keep pointers to these two ranges, so they stand at namespace level and not inside
// MakeTranslation. Their first values repeat the defaults of the fields there.
RememberedRange ProfileRange{"-3", "3", "32"};
RememberedRange PathRange{"30", "120", "32"};

DialogDescription MakeTranslation() {
    DialogDescription d;
    d.windowName = "TFschieb";
    d.caption = {"Schiebfläche", "translational surface"};
    d.menuItem = "Schiebflchen1";
    d.fields = CurveFields(FirstCurve, 1, {"5", "t", "2+t*t/4", "-3", "3", "32"});
    for (FieldSpec& f : CurveFields(SecondCurve, 7, {"8*cos(t)", "8*sin(t)", "t*3.14159/60", "30", "120", "32"}))
        d.fields.push_back(f);
    d.fields.push_back(CurveField("Tcone", 13, "100", {"&konisch %:", "&conical %:"}));
    d.checks = {[](const DialogEntries& e) -> std::optional<CheckFailure> {
        // Zero and values above 100 pass; only a negative percentage is refused.
        if (e.value("Tcone") >= 0) return std::nullopt;
        return CheckFailure{"Tcone", 0, {}, 10};  // only the focus
    }};
    CurveGroupSpec profile = ProfileGroup(&ProfileRange);
    // With two groups in one dialog each needs its own keep box. The German access key moves from
    // B to L because the path's caption below uses B.
    profile.keepBox = "CHbeiL";
    profile.keepCaption = {"&Leitkurve beibehalten", "keep &profile curve"};
    CurveGroupSpec path;
    path.x = "x3", path.y = "y3", path.z = "z3", path.start = "x4", path.end = "y4", path.count = "z4";
    path.pickLabel = "LS1";
    path.pickCaption = {"wähle   Schiebkurve", "select  path curve"};
    path.prompt = {" Schiebkurve: ", " Translation curve: "};  // the blank: picked near its begin
    path.curveLabel = "Lschieb";
    path.keepBox = "CHbeiS";
    path.keepCaption = {"Schiebkurve &beibehalten", "keep p&ath curve"};
    path.remembered = &PathRange;
    path.runsFromPickedEnd = true;
    // Closed is needed by the typed check below, planar by the comparison of both planes in
    // curvesChecks.
    path.asked.planar = path.asked.closed = true;
    path.typedCheck = [](const CurveAnswers& a, const DialogEntries& e) -> std::optional<CheckFailure> {
        // Comes before the test for a closed curve, so a closed profile typed twice is reported as
        // the same curve.
        if (PathIsTypedProfile(e)) return TextRefusal("", SameCurve);
        if (a.closed) return MessageRefusal("x3", 263);
        return std::nullopt;
    };
    path.objectCheck = [](const Objektdaten& object, const DialogEntries&) -> std::optional<CheckFailure> {
        if (CurveIsClosed(&object)) return MessageRefusal("", 263);
        return std::nullopt;
    };
    // This order is relied on elsewhere: index 0 is the profile and 1 the path in the answers, the
    // captured objects, the curve names and the parameter line.
    d.curveGroups = {profile, path};
    d.curvesChecks = {[](const std::vector<CurveAnswers>& a,
                         const std::vector<const Objektdaten*>& captured) -> std::optional<CheckFailure> {
        // Two null entries would compare equal as well, so the first must be known to be an object
        // before the pointers are compared.
        if (captured[0] && captured[0] == captured[1])
            return TextRefusal("", SameCurve);
        // A planar profile moved along a path in a parallel plane never leaves its own plane, so
        // the result would be flat. If either curve isn't planar, this can't be decided from
        // normals and is not tested.
        if (a[0].planar && a[1].planar && PlanesParallel({a[0].normal, a[0].d}, {a[1].normal, a[1].d}))
            return TextRefusal("", {"Leitkurve und Schiebkurve liegen in parallelen Ebenen.",
                                    "The profile and the path lie in parallel planes."});
        return std::nullopt;
    }};
    d.refusalForgetsCurves = true;
    d.keyword = [](const DialogEntries&) { return std::string("SCHIEBFLAECHE"); };
    d.parameterLines = [](const DialogEntries& e) {
        const DialogDescription& self = TranslationSurfaceDialog();
        std::string inside = CurveDefText(self.curveGroups[0], e, 0) + "," + CurveDefText(self.curveGroups[1], e, 1);
        // The value is compared, not the text, so "100.0" is left out too. With 50 the line ends
        // in ",50".
        if (e.value("Tcone") != 100) inside += "," + e.text("Tcone");
        return std::vector<std::string>{Def(inside)};
    };
    d.infoMessage = 262;
    d.infoText = InfoText({"Leitkurve bzw. Schiebkurve\r", "As profile or path curve\r"}, {262, 258});
    return d;
}

}  // namespace

// The three texts are rewritten only after everything has been checked; on a refusal, or when a
// component can't be read, they stay as they were.
std::optional<CheckFailure> ScaleDirectionToLength(std::string& x, std::string& y, std::string& z,
                                                   const std::string& length) {
    const std::optional<Extended> L = ValueOf(length), vx = ValueOf(x), vy = ValueOf(y), vz = ValueOf(z);
    if (!L) return CheckFailure{"tL", 0, {}, 10};
    if (*L <= Epsilon) return TextRefusal("tL", LengthPositive);
    if (!vx || !vy || !vz) return std::nullopt;  // those fields refuse themselves
    const Vector3 v{*vx, *vy, *vz};
    const Extended size = VecLength(v);
    if (size < Epsilon) return TextRefusal("tx", LengthPositive);  // no direction to scale
    // With 3, 0, 4 and length 10 the size is 5 and the result 6, 0, 8. All three use the numbers
    // read beforehand, so writing x can't disturb y and z.
    x = Number(v.x * *L / size);
    y = Number(v.y * *L / size);
    z = Number(v.z * *L / size);
    return std::nullopt;
}

// Built at the first call and shared from then on, so callers hold a reference to one unchanging
// description.
const DialogDescription& CylinderSurfaceDialog() {
    static const DialogDescription d = MakeCylinder();
    return d;
}

const DialogDescription& ConeSurfaceDialog() {
    static const DialogDescription d = MakeCone();
    return d;
}

const DialogDescription& TranslationSurfaceDialog() {
    static const DialogDescription d = MakeTranslation();
    return d;
}

}  // namespace kiv
