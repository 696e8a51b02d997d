/*
 * Draws tangents and normals of picked curves as segment objects, with point objects at the
 * touching points or feet. Each command repeats a step that asks for its picks, has the kernel
 * work out the geometry and appends the segment. Where the kernel reports a point inside an edge,
 * the curve is split and stored again before the segment is appended. Esc stops the command, while
 * an unsuitable pick or a case without a solution starts the step afresh. The pick state is reset
 * once the loop has ended.
 */
#include "commands/tangent_commands.h"

#include <cmath>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "geometry/curve_recognisers.h"
#include "kernel/curve_normal_from_point.h"
#include "kernel/edge_split.h"
#include "kernel/object_registration.h"
#include "kernel/plane_curve_tangents.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "platform/pick_state.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// Entries of the second prompt table.
constexpr size_t TangentAtPrompt = 13, NormalAtPrompt = 14, TangentFromPrompts = 15, NormalFromPrompts = 17,
                 ParallelCurvePrompt = 20, ParallelLinePrompt = 21, CommonPrompts = 22;
// The drawn normal is this long, given a unit tangent and a unit plane normal at right angles to
// it.
constexpr Extended NormalLength = 5;
constexpr uint8_t Highlighted = 2;

// Names ending in Prompts stand for two neighbouring entries: TangentFromPrompts is 15 for the
// point, and the curve's prompt is 15 + 1 = 16.
std::string Prompt(size_t entry) { return CommandPrompt(CommandPromptsB[entry]); }

// Keeps Esc, which ends the command, apart from a pick that merely failed. The steps go on by
// themselves after Taken and call StepAfter for the other two.
enum class Picked { Taken, Invalid, Esc };
CommandStep StepAfter(Picked picked) { return picked == Picked::Esc ? CommandStep::Stop : CommandStep::Again; }

struct PickedCurve {
    Objektdaten* object = nullptr;
    PointNode* vertex = nullptr;  // the vertex the click hit
    // A copy of the vertex's position, taken at the pick.
    Vector3 pick;
};

// A plain segment has two points and is refused, as is an object with more than one face.
bool IsCurve(const Objektdaten* object) { return object->pointCount > 2 && object->faceCount <= 1; }

Picked PickCurve(const std::string& prompt, bool twoDOnly, PickedCurve& curve) {
    uint8_t ok = 0;
    uint16_t key = 0;
    // Applies to this pick alone and is cleared before the result is looked at.
    prefs().Pick2DOnly = twoDOnly ? 1 : 0;
    PickObject(true, prompt, curve.object, ok, key);
    prefs().Pick2DOnly = 0;
    // Tested before the other conditions, or a cancelled pick would count as Invalid and the
    // prompt would return.
    if (key == PickEscKey) return Picked::Esc;
    // PickObject hands back the object; the vertex that was hit has to be read from the pick
    // state. A pick without a vertex is Invalid.
    curve.vertex = pick().PickedPoint;
    if (!ok || key != 0 || !curve.object || !curve.vertex || !IsCurve(curve.object)) return Picked::Invalid;
    curve.pick = curve.vertex->position;
    return Picked::Taken;
}

Picked PickPointPosition(const std::string& prompt, Vector3& point) {
    uint16_t key = 0;
    // A position that came with a key is not taken: Esc ends the command and another key restarts
    // the step.
    const bool taken = PickConstructionPosition(prompt, point, key) && key == 0;
    if (key == PickEscKey) return Picked::Esc;
    return taken ? Picked::Taken : Picked::Invalid;
}

Picked PickLine(const std::string& prompt, Vector3& a, Vector3& b) {
    PointNode *p1 = nullptr, *p2 = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    PickSegmentWithSnap(prompt, p1, p2, edge, object, ok, key);
    if (key == PickEscKey) return Picked::Esc;
    if (!ok || key != 0 || !p1 || !p2) return Picked::Invalid;
    a = p1->position;
    b = p2->position;
    displayServices().drawEdgeInAllViews(a, b, Highlighted, true);
    return Picked::Taken;
}

// The new point becomes a vertex of the curve, which is then stored as it now is.
void InsertIntoCurve(Objektdaten* object, uint8_t split, EdgeNode* edge, const Vector3& x) {
    // Without the flag or an edge the curve stays as it is and is not stored again.
    if (!split || !edge) return;
    SplitEdgeAtPoint(object, edge, x);
    ConvertToStoredObjectShown(1, object);
}

// The segment and the point markers after it, all run from the segment's header.
CommandStep AppendSegmentAndPoints(const Vector3& a, const Vector3& b, std::initializer_list<Vector3> points) {
    const Preferences& p = prefs();
    AppendSegmentObject(a, b, CurrentColourName(), p.ActiveGroup, p.CurrentLineWidth);
    // Kept because the point objects appended next set their own header; it is put back after
    // them.
    Texte* first = protocolComposition().NewObjectFirstLine;
    for (const Vector3& point : points) AppendPointObject(point, CurrentColourName());
    protocolComposition().NewObjectFirstLine = first;
    return CommandStep::Appended;
}

// The unit tangent at the vertex and the plane it lies in: a circle's, a conic's, or the local circle's.
bool TangentAtVertex(PointNode* vertex, const Objektdaten* object, Vector3& tangent, Plane& plane) {
    const ListEnds<PointNode> chain{object->firstPoint, object->lastPoint};
    // A closed chain has as many edges as points, for example 12 and 12; an open one has 11 edges
    // for 12 points.
    const bool closed = object->edgeCount == object->pointCount;
    Vector3 centre;
    Extended radius = 0;
    // The circle test comes first, and its radius and centre are passed to the last call. A conic
    // is tried for other curves, and if it is not recognised or gives no tangent, the circle
    // method takes over.
    if (!IsCurveCircle(chain, radius, centre) && RecognizeCurveAsConic(chain).recognised &&
        PlaneCurveTangentByConic(vertex, closed, chain, plane, tangent))
        return true;
    return CurveTangentByCircle(vertex, closed, chain, plane, tangent, centre, radius);
}

Extended BoxDiagonal(Objektdaten* object) {
    // The bounds are brought up to date before they are read. A box of 3 by 4 by 12 gives a
    // diagonal of 13.
    UpdateObjectBounds(object);
    const Vector3 low{object->xMin, object->yMin, object->zMin}, high{object->xMax, object->yMax, object->zMax};
    return PointDistance(low, high);
}

CommandStep TangentOrNormalAtPoint(bool normal) {
    PickedCurve curve;
    const Picked step = PickCurve(Prompt(normal ? NormalAtPrompt : TangentAtPrompt), true, curve);
    if (step != Picked::Taken) return StepAfter(step);
    Vector3 t;
    Plane plane;
    if (!TangentAtVertex(curve.vertex, curve.object, t, plane)) return CommandStep::Again;
    const Vector3 n = curve.pick;
    // The cross product lies in the curve's plane at right angles to the tangent. The normal
    // starts at the vertex and runs to one side.
    if (normal) return AppendSegmentAndPoints(n, n + NormalLength * Cross(t, plane.normal), {n});
    // The tangent is centred on the vertex and as long as the box diagonal: with a diagonal of 13
    // it reaches 6.5 each way.
    const Extended half = BoxDiagonal(curve.object) / 2;
    return AppendSegmentAndPoints(n - half * t, n + half * t, {n});
}

}  // namespace

void CmdTangentAtPoint() {
    RunRepeatingCommand([] { return TangentOrNormalAtPoint(false); });
    ResetPickState();
}

void CmdNormalAtPoint() {
    RunRepeatingCommand([] { return TangentOrNormalAtPoint(true); });
    ResetPickState();
}

void CmdTangentFromPoint() {
    RunRepeatingCommand([] {
        Vector3 p;
        PickedCurve curve;
        Picked step = PickPointPosition(Prompt(TangentFromPrompts), p);
        // Asked for only after a good first pick, so step holds the outcome of the last pick made.
        if (step == Picked::Taken) step = PickCurve(Prompt(TangentFromPrompts + 1), false, curve);
        if (step != Picked::Taken) return StepAfter(step);
        // Mode 0 starts from a point, which fills both position arguments; the parallel command
        // uses mode 1 with the two ends of its line.
        const TangentResult r = TangentToPlaneCurve(0, curve.object, p, p, curve.pick);
        // A null vertex is the sign that no tangent was found.
        if (!r.vertex) return CommandStep::Again;
        // The curve is changed first, so the header set last for the run is that of the new
        // segment.
        InsertIntoCurve(curve.object, r.split, r.edge, r.touch);
        return AppendSegmentAndPoints(p, r.touch, {r.touch});
    });
    ResetPickState();
}

void CmdNormalFromPoint() {
    RunRepeatingCommand([] {
        Vector3 p;
        PickedCurve curve;
        Picked step = PickPointPosition(Prompt(NormalFromPrompts), p);
        if (step == Picked::Taken) step = PickCurve(Prompt(NormalFromPrompts + 1), false, curve);
        if (step != Picked::Taken) return StepAfter(step);
        const NormalResult r = NormalFromPointToCurve(curve.object, p, curve.pick, TellAtOnce);
        if (!r.vertex) return CommandStep::Again;
        // For a normal, the found flag takes the place that split has for tangents.
        InsertIntoCurve(curve.object, r.found, r.edge, r.foot);
        return AppendSegmentAndPoints(p, r.foot, {r.foot});
    });
    ResetPickState();
}

void CmdTangentParallelToLine() {
    RunWithEdgeSnap([] {
        Vector3 a, b;
        PickedCurve curve;
        // The line is asked for first, although its prompt follows the curve's in the table.
        Picked step = PickLine(Prompt(ParallelLinePrompt), a, b);
        if (step == Picked::Taken) step = PickCurve(Prompt(ParallelCurvePrompt), false, curve);
        if (step != Picked::Taken) return StepAfter(step);
        const TangentResult r = TangentToPlaneCurve(1, curve.object, a, b, curve.pick);
        if (!r.vertex) return CommandStep::Again;
        InsertIntoCurve(curve.object, r.split, r.edge, r.touch);
        // Half the line to each side makes the tangent as long as the line, centred on the
        // touching point. A line from (0,0,0) to (10,0,0) and a touch at (3,4,0) give the ends
        // (8,4,0) and (-2,4,0).
        const Vector3 h = 0.5L * (b - a);
        return AppendSegmentAndPoints(r.touch + h, r.touch - h, {r.touch});
    });
    ResetPickState();
}

void CmdCommonTangent() {
    RunRepeatingCommand([] {
        PickedCurve c1, c2;
        Picked step = PickCurve(Prompt(CommonPrompts), false, c1);
        if (step == Picked::Taken) step = PickCurve(Prompt(CommonPrompts + 1), false, c2);
        if (step != Picked::Taken) return StepAfter(step);
        // The two curves must be different objects, otherwise both picks are repeated.
        if (c1.object == c2.object) return CommandStep::Again;
        const CommonTangent t = CommonTangentOfCurves(c1.object, c2.object, c1.pick, c2.pick);
        if (!t.found) return CommandStep::Again;
        // Both curves may gain a vertex, each according to its own split flag.
        InsertIntoCurve(c1.object, t.first.split, t.first.edge, t.first.touch);
        InsertIntoCurve(c2.object, t.second.split, t.second.edge, t.second.touch);
        // Joining equal points would give a segment without length, so it is drawn along the
        // common direction instead, sized by the first curve's box and with one marker.
        if (PointsEqual(t.first.touch, t.second.touch)) {  // the curves touch there
            const Extended half = BoxDiagonal(c1.object) / 2;
            return AppendSegmentAndPoints(t.first.touch - half * t.direction, t.first.touch + half * t.direction,
                                          {t.first.touch});
        }
        return AppendSegmentAndPoints(t.first.touch, t.second.touch, {t.first.touch, t.second.touch});
    });
    ResetPickState();
}

}  // namespace kiv
