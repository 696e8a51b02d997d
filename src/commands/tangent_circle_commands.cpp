/*
 * Finds circles that touch three curves, two curves and pass a point, or two curves and a line,
 * and marks the touching points with point objects. Each command measures the model once and then
 * repeats its step, which collects the picks, hands them to a kernel solver and passes the result
 * to Finish. The steps take no arguments, so the measured diagonal reaches them through
 * DiagonalAtStart and the pick restrictions through the preferences. A cancelled pick stops the
 * command, while a cycle without a result starts the picks again.
 */
#include "commands/tangent_circle_commands.h"

#include <array>
#include <string>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "geometry/curve_chains.h"
#include "kernel/circle_solutions.h"
#include "kernel/circles_tangent_curves.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr TextPair CancelText = {", cancel <esc>", ", abbrechen <esc>"};
constexpr TextPair ThreeCurvesTitle = {"Circle curve 1,curve 2,curve 3: select ",
                                       "Kreis Kurve 1,Kurve 2,Kurve 3: wähle "};
constexpr std::array<TextPair, 3> CurveWords = {{{"CURVE 1", " KURVE 1"}, {"CURVE 2", " KURVE 2"},
                                                 {"CURVE 3", " KURVE 3"}}};
constexpr size_t PointCurvesTitle = 58, PointCurve1 = 59, PointCurve2 = 60, PointWord = 61, LineCurvesTitle = 62,
                 LineCurve1 = 63;
// These two index CommandPromptsC, while the constants above index CommandPromptsB; the line
// command therefore takes its two curve words from different tables.
constexpr size_t LineCurve2 = 0, TangentLineWord = 1;
constexpr uint8_t Highlighted = 2;

std::string Cancel() { return std::string(CurrentText(CancelText)); }

// The model's diagonal as the command found it, the bound of the radii.
Extended& DiagonalAtStart() {
    // Static, so the value set before the loop lasts through its cycles and is not measured again
    // after objects have been added.
    static Extended diagonal = 0;
    return diagonal;
}

bool IsPlaneCurve(const Objektdaten* curve) {
    // A segment of two points fixes no plane, so at least three points are needed.
    if (curve->pointCount <= 2 || curve->faceCount > 1) return false;
    Plane plane;
    // Starts as failed, so the curve passes only when the call clears it.
    int32_t failed = 1;
    PlaneOfPointList({curve->firstPoint, curve->lastPoint}, plane, failed);
    return failed == 0;
}

// A curve other than those already taken; false on Esc or a pick ended by a key.
bool PickCurve(const std::string& prompt, const std::array<Objektdaten*, 3>& taken, bool mustBePlane,
               Objektdaten*& picked) {
    // Stays on through the repeated picks and is cleared on both ways out.
    prefs().Pick2DOnly = 1;
    for (;;) {
        uint8_t ok = 0;
        uint16_t key = 0;
        Objektdaten* curve = nullptr;
        PickObject(true, prompt, curve, ok, key);
        // Esc is not special here: a pick ended by whatever key returns false, and the steps then
        // stop the command.
        if (key != 0) break;
        if (!ok || !curve) {
            ShowNumberedMessageNear(77, 0, 0);
            continue;
        }
        // Slots not yet filled are null and cannot match, as curve is not null here. A repeated
        // curve is passed over without a message.
        if (curve == taken[0] || curve == taken[1] || curve == taken[2]) continue;
        if (mustBePlane && !IsPlaneCurve(curve)) {
            ShowNumberedMessageNear(78, 0, 0);
            continue;
        }
        prefs().Pick2DOnly = 0;
        // The callers pass an element of the taken array as picked, so it is written after the
        // comparisons and stays untouched on failure.
        picked = curve;
        return true;
    }
    prefs().Pick2DOnly = 0;
    return false;
}

// Curve 1 and curve 2 under the title's prompts, both ending with the cancel text.
bool PickTwoCurves(const std::string& title, const TextPair& first, const TextPair& second,
                   std::array<Objektdaten*, 3>& curves) {
    // The first curve is already in the array when the second is picked, which keeps the same
    // curve from being taken twice. If the first pick is cancelled, the second is not asked for.
    return PickCurve(title + CurrentText(first) + Cancel(), curves, false, curves[0]) &&
           PickCurve(title + CurrentText(second) + Cancel(), curves, false, curves[1]);
}

std::string SolutionCountText(int32_t count) {
    constexpr TextPair One = {" solution", " Lösung"}, Many = {" solutions", " Lösungen"};
    // Zero takes the plural, giving "0 solutions".
    return std::to_string(count) + std::string(CurrentText(count == 1 ? One : Many));
}

// The count shown, point objects at the touching points; the run starts at the first one made.
CommandStep Finish(const TangentCircles& result) {
    ClearSelection();
    // An unsolved case goes back to the picks without a count, whereas a solved one without
    // circles still shows its zero.
    if (!result.solved) return CommandStep::Again;
    ShowMessageNear(SolutionCountText(result.count), -100, 100);
    if (result.count == 0) return CommandStep::Again;
    Texte* first = nullptr;
    for (const Vector3& p : result.touching) {
        AppendPointObject(p, CurrentColourName());
        // Remembers the header of the first point that was really made; the creation flag is asked
        // because an append may make none.
        if (commandState().PointObjectCreated && !first) first = protocolComposition().NewObjectFirstLine;
    }
    // The later appends move this on, so it is put back to cover the whole row of points. With no
    // point made it becomes null and the step reports Built instead of Appended.
    protocolComposition().NewObjectFirstLine = first;
    model().UndoSnapshotPending = 1;
    ClearDisplayList();
    return first ? CommandStep::Appended : CommandStep::Built;
}

CommandStep ThreeCurvesStep() {
    const std::string title = CurrentText(ThreeCurvesTitle);
    std::array<Objektdaten*, 3> curves{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The cancel hint is added to the first prompt alone.
        const std::string prompt = title + CurrentText(CurveWords[i]) + (i == 0 ? Cancel() : std::string());
        // Curves must be plane here, unlike in the two-curve commands, which pass false for that
        // check.
        if (!PickCurve(prompt, curves, true, curves[i])) return CommandStep::Stop;
    }
    // Only the first cycle takes curves of locked groups.
    prefs().NegativeGroupsPickable = 0;
    return Finish(CirclesTangentToThreeCurves(curves, DiagonalAtStart()));
}

// The point P, repeated until picked; false on Esc.
bool PickPassingPoint(const std::string& prompt, Vector3& point) {
    for (;;) {
        uint16_t key = 0;
        // A position that came together with a key does not count as picked; unless the key is
        // Esc, the prompt returns.
        const bool taken = PickConstructionPosition(prompt, point, key) && key == 0;
        if (key == PickEscKey) return false;
        if (taken) return true;
    }
}

bool IsVertexOf(const Vector3& p, Objektdaten* curve) {
    return FindPoint(p, {curve->firstPoint, curve->lastPoint}) != nullptr;
}

CommandStep PointCurvesStep() {
    const std::string title = CurrentText(CommandPromptsB[PointCurvesTitle]);
    Vector3 p;
    std::array<Objektdaten*, 3> curves{};
    if (!PickPassingPoint(title + CurrentText(CommandPromptsB[PointWord]) + Cancel(), p)) return CommandStep::Stop;
    if (!PickTwoCurves(title, CommandPromptsB[PointCurve1], CommandPromptsB[PointCurve2], curves))
        return CommandStep::Stop;
    // A point that is a vertex of both curves is turned down before the solver is called; a vertex
    // of just one of them is let through.
    if (IsVertexOf(p, curves[0]) && IsVertexOf(p, curves[1])) {
        ClearSelection();
        return CommandStep::Again;
    }
    // The through-point kind has no second point, so an empty one is passed. Curve 2 goes in
    // before curve 1, as in LineCurvesStep.
    return Finish(CirclesTangentToTwoCurves(TwoCurveKind::ThroughPoint, p, {}, curves[1], curves[0],
                                            DiagonalAtStart()));
}

// The tangent line, repeated until picked; false on Esc.
bool PickTangentLine(const std::string& title, Vector3& a, Vector3& b) {
    // Lets the line come from a locked group; it is switched off again below, so the curves picked
    // afterwards follow the normal rule.
    prefs().NegativeGroupsPickable = 1;
    bool taken = false;
    uint16_t key = 0;
    while (!taken && key != PickEscKey) {
        PointNode *p1 = nullptr, *p2 = nullptr;
        EdgeNode* edge = nullptr;
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        // Reset in each round, so a key from the previous try cannot spoil this one.
        key = 0;
        const std::string word = CurrentText(CommandPromptsC[TangentLineWord]);
        // The snap dialog gets the prompt with a bare comma in place of the cancel text.
        if (prefs().ExtendedSnap) PickSegmentBySnapDialog(title + word + ",", p1, p2, edge, object, ok, key);
        else PickSegment(title + word + Cancel(), p1, p2, edge, object, ok, key);
        taken = ok && p1 && p2 && key == 0;
        // Copies the positions, so the nodes are not needed after the pick.
        if (taken) a = p1->position, b = p2->position;
    }
    prefs().NegativeGroupsPickable = 0;
    if (taken) displayServices().drawEdgeInAllViews(a, b, Highlighted, true);
    return taken;
}

CommandStep LineCurvesStep() {
    const std::string title = CurrentText(CommandPromptsB[LineCurvesTitle]);
    Vector3 a, b;
    std::array<Objektdaten*, 3> curves{};
    if (!PickTangentLine(title, a, b)) return CommandStep::Stop;
    // Giving up at either curve ends the command; the line is not asked for again.
    if (!PickTwoCurves(title, CommandPromptsB[LineCurve1], CommandPromptsC[LineCurve2], curves))
        return CommandStep::Stop;
    return Finish(CirclesTangentToTwoCurves(TwoCurveKind::TouchingLine, a, b, curves[1], curves[0],
                                            DiagonalAtStart()));
}

}  // namespace

void CmdCircleTangentToThreeCurves() {
    DiagonalAtStart() = ModelDiagonal();
    // Set once before the loop. The step clears it after its first full set of picks, and the line
    // after the loop clears it when the user gives up earlier.
    prefs().NegativeGroupsPickable = 1;
    RunRepeatingCommand(ThreeCurvesStep);
    prefs().NegativeGroupsPickable = 0;
}

void CmdCircleThroughPointTangentToCurves() {
    DiagonalAtStart() = ModelDiagonal();
    RunRepeatingCommand(PointCurvesStep);
}

void CmdCircleTangentToLineAndCurves() {
    // Pickable groups are not touched here, since PickTangentLine switches them on and off itself.
    DiagonalAtStart() = ModelDiagonal();
    RunRepeatingCommand(LineCurvesStep);
}

}  // namespace kiv
