/*
 * Defines a user coordinate system from an origin, a point on the x-axis and a point in the [xy]
 * plane. The description carries the checks; after they pass, WriteUserSystemDefinition adds the
 * system to the model's list and, if wanted, writes an object showing its axes. That order is
 * needed because the axes object looks the new system up by name. The model's list and its active
 * system are the shared state.
 */
#include "dialogs/user_system_definition.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "core/user_systems.h"
#include "core/vectors.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/dialog_lines.h"
#include "dialogs/dialog_lines.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

Vector3 PointOf(const DialogEntries& e, const char* x, const char* y, const char* z) {
    return {e.value(x), e.value(y), e.value(z)};
}
Vector3 Origin(const DialogEntries& e) { return PointOf(e, "u1", "u2", "u3"); }
Vector3 XPoint(const DialogEntries& e) { return PointOf(e, "x1", "x2", "x3"); }
Vector3 YPoint(const DialogEntries& e) { return PointOf(e, "y1", "y2", "y3"); }
ListEnds<BKSliste> Systems() { return {model().UserSystemsHead, model().UserSystemsTail}; }

// Three points in one line, or two that coincide, span no plane and so fix no axes. AddUserSystem
// takes its points as already checked here.
std::optional<CheckFailure> SpanPlane(const DialogEntries& e) {
    Plane plane{};
    int32_t failed = 0;
    PlaneThroughPoints(Origin(e), XPoint(e), YPoint(e), plane, failed);
    if (failed) return Refusal("u1", 81);
    return std::nullopt;
}

std::optional<CheckFailure> Named(const DialogEntries& e) {
    if (Trim(e.text("Tname")).empty()) return Refusal("Tname", 88);
    return std::nullopt;
}

// Names are compared after trimming, as they are stored. They must be unique because AxesLines
// finds its system by name alone.
std::optional<CheckFailure> NewName(const DialogEntries& e) {
    if (FindUserSystem(Trim(e.text("Tname")), Systems())) return Refusal("Tname", 108);
    return std::nullopt;
}

// Checked while the axes object is not asked for too.
std::optional<CheckFailure> ScaleAtLeastOne(const DialogEntries& e) {
    if (e.value("Tskal") < 1) return Refusal("Tskal", 127);
    return std::nullopt;
}

// The axes object: scaled, then carried into the new system.
std::vector<std::string> AxesLines(const DialogEntries& e) {
    // One factor serves all three directions, so the axes keep equal lengths. Rotation is written
    // before translation: the axes turn while still at the world origin and are shifted
    // afterwards. An empty text adds no line.
    const std::string s = e.text("Tskal");
    std::vector<std::string> lines{ParameterLine("S", {s, s, s})};
    if (const BKSliste* system = FindUserSystem(Trim(e.text("Tname")), Systems())) {
        if (!system->rotationText.empty()) lines.push_back("  DG(" + system->rotationText + ")");
        if (!system->translationText.empty()) lines.push_back("  T(" + system->translationText + ")");
    }
    return lines;
}

FieldSpec Coordinate(const char* name, int tag, const char* text, Caption label) {
    return DialogField(name, tag, text, std::move(label));
}

DialogDescription MakeDefinition() {
    DialogDescription d;
    d.windowName = "TFBKS";
    d.caption = {"BKS festlegen", "define BKS"};
    // The start points (1, 1, 1), (0, 1, 0) and (0, 1, 1) are not in one line, so SpanPlane
    // accepts them unchanged. Tname has tag 0 because it is a name, not a number; Named looks
    // after a blank one.
    d.fields = {Coordinate("u1", 1, "1", {"Ursprung U:  x", "origin U:  x"}),
                Coordinate("u2", 2, "1", {"y", "y"}),
                Coordinate("u3", 3, "1", {"z", "z"}),
                Coordinate("x1", 4, "0", {"Punkt auf x-Achse:  x", "point on x-axis:  x"}),
                Coordinate("x2", 5, "1", {"y", "y"}),
                Coordinate("x3", 6, "0", {"z", "z"}),
                Coordinate("y1", 7, "0", {"Punkt in [xy]-Ebene:  x", "point in [xy]-plane:  x"}),
                Coordinate("y2", 8, "1", {"y", "y"}),
                Coordinate("y3", 9, "1", {"z", "z"}),
                Coordinate("Tskal", 10, "1", {"&Skalierungsfaktor:", "&scaling factor:"}),
                Coordinate("Tname", 0, "BKS1", {"&Name:", "&name:"})};
    d.choices = {{"CKaKe", {"&Koordinatenachsen einfügen", "insert coordinate &axes"}, {}, 1, false, true},
                 {"CBKSactivate", {"als &BKS aktivieren", "&activate as BKS"}, {}, 0, false, true}};
    d.checks = {SpanPlane, Named, NewName, ScaleAtLeastOne};
    d.keyword = [](const DialogEntries&) { return std::string("KA"); };
    d.parameterLines = AxesLines;
    d.infoMessage = 226;
    d.worldCoordinatesOnly = true;
    return d;
}

}  // namespace

const DialogDescription& UserSystemDefinitionDialog() {
    static const DialogDescription d = MakeDefinition();
    return d;
}

// The step is used directly as an index and must be 0, 1 or 2: origin, x-axis point, plane point.
std::string UserSystemPickPrompt(int step, int language) {
    static const Caption prompts[] = {
        {"wähle Neuen URSPRUNG, abbrechen mit <esc>...", "select new ORIGIN, cancel by hitting <esc>..."},
        {"<enter>(xn||x, yn||y, zn||z) oder wähle PUNKT auf der neuen x-Achse, abbrechen mit <esc>...",
         "<enter>(xn||x, yn||y, zn||z) or select POINT on the new x-axis, cancel by hitting <esc>..."},
        {"wähle PUNKT in der neuen [xy]-Ebene, abbrechen mit <esc>...",
         "select POINT in the new [xy]-plane, cancel by hitting <esc>..."}};
    return prompts[step].in(language);
}

// Moves one unit along world x for the first point and along world y for the second. Origin 2, 3,
// 4 gives 3, 3, 4 and then 2, 4, 4; coordinates that do not change are passed on as typed.
std::array<std::string, 6> PointsParallelToWorld(const std::string& u1, const std::string& u2,
                                                 const std::string& u3) {
    Extended a = 0, b = 0;
    TryParseNumber(u1, a);
    TryParseNumber(u2, b);
    return {Trim(FormatNumber(8, a + 1)), u2, u3, u1, Trim(FormatNumber(8, b + 1)), u3};
}

BKSliste* AddUserSystem(const DialogEntries& e) {
    BKSliste* system = NewNode<BKSliste>();
    system->name = Trim(e.text("Tname"));
    system->origin = Origin(e);
    system->pointOnXAxis = XPoint(e);
    system->pointInXYPlane = YPoint(e);
    int32_t flag = 0;
    std::string error;
    UserAxesFromPoints(system->origin, system->pointOnXAxis, system->pointInXYPlane, system->xAxis, system->yAxis,
                       system->zAxis, flag, error);
    // Finds the motion that carries the world origin and the unit points on x and y to the new
    // system; AxesLines later writes its two texts.
    MotionBetweenPointTriples({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, system->origin, system->pointOnXAxis,
                              system->pointInXYPlane, system->translationText, system->rotationText, flag, error);
    ModelState& m = model();
    Append(system, m.UserSystemsHead, m.UserSystemsTail);
    if (e.choice("CBKSactivate") == 1) {
        // The flag in the node and the pointer in the model describe the same thing, so the
        // previous system is cleared before the pointer moves on.
        if (m.ActiveUserSystem) m.ActiveUserSystem->active = 0;
        m.ActiveUserSystem = system;
        system->active = 1;
    }
    return system;
}

Texte* WriteUserSystemDefinition(std::vector<FormField>& fields, const std::vector<int>& choices) {
    const DialogDescription& d = UserSystemDefinitionDialog();
    TrimFormEdits(fields);
    const DialogEntries entries = EntriesOf(d, fields, choices, false);
    // Must come before WriteDialogObject, whose lines need the system in the list. From here on
    // NewName would refuse this name, so the checks have to be finished.
    AddUserSystem(entries);
    if (entries.choice("CKaKe") == 1) return WriteDialogObject(d, fields, choices, true, false);
    // Without an axes object only the status text is renewed; the null result then means that no
    // object was asked for, not that the definition failed.
    SetStatusText(ModelStatusText());
    return nullptr;
}

}  // namespace kiv
