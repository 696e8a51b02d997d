/*
 * Finds where a line, a plane or a curve meets a curve or segment and appends a point object
 * there. Each round of a command picks two things and reduces them to one of a few calculations:
 * two lines, a line and a plane, a curve with a line or plane, or two curves. If the point found
 * is not yet a vertex of a curve involved, the curve's edge is split there and the curve stored
 * again before the point object is appended. Esc ends the command, a bad pick brings a message and
 * a new round, and a calculation without a result starts a new round silently.
 */
#include "commands/intersection_commands.h"

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "geometry/curve_chains.h"
#include "kernel/curve_intersections.h"
#include "kernel/edge_split.h"
#include "kernel/object_registration.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr int InvalidObject = 77;
constexpr int MessageY = 100;
constexpr uint8_t Highlighted = 2;
// Entries of the second prompt table.
constexpr size_t LineCurvePrompts = 8, PlaneCurvePrompts = 10, CurveCurvePrompt = 12;
constexpr size_t SelectLineOrPoint = 4;

enum class Picked { Taken, Invalid, Esc };

// A miss without a key asks again after message 77; Esc stops.
CommandStep StepAfter(Picked picked) {
    if (picked == Picked::Esc) return CommandStep::Stop;
    if (picked == Picked::Invalid) ShowNumberedMessageNear(InvalidObject, 0, MessageY);
    return CommandStep::Again;
}

// Esc is tested first, so it wins even if something was hit. Any other key makes the pick invalid,
// also when an object was taken.
Picked Outcome(bool taken, uint16_t key) {
    if (key == PickEscKey) return Picked::Esc;
    return taken && key == 0 ? Picked::Taken : Picked::Invalid;
}

// Needs at least three points and at most one face: a polygon with 5 points and 1 face passes, a
// solid with 6 faces does not. Two points without a face make a segment, which is handled as a
// line instead.
bool IsCurve(const Objektdaten* o) { return o->pointCount > 2 && o->faceCount <= 1; }
bool IsSegment(const Objektdaten* o) { return o->pointCount == 2 && o->faceCount == 0; }

struct PickedLine {
    Vector3 a, b;
    Objektdaten* object = nullptr;
};

Picked PickLine(const std::string& prompt, PickedLine& line) {
    PointNode *p1 = nullptr, *p2 = nullptr;
    EdgeNode* edge = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    pick().SnapToEdges = 1;
    PickSegmentWithSnap(prompt, p1, p2, edge, line.object, ok, key);
    // The snapping state is shared by all picks, so it is cleared before the outcome is looked at;
    // otherwise a cancelled pick would leave edge snapping switched on for the next one.
    pick().SnapToEdges = 0;
    pick().SnapEdge = nullptr;
    const Picked picked = Outcome(ok && p1 && p2, key);
    if (picked != Picked::Taken) return picked;
    line.a = p1->position;
    line.b = p2->position;
    displayServices().drawEdgeInAllViews(line.a, line.b, Highlighted, true);
    return Picked::Taken;
}

// The picked object and the position of the vertex the click hit.
Picked PickCurve(const std::string& prompt, bool planeOnly, Objektdaten*& object, Vector3& pickVertex) {
    uint8_t ok = 0;
    uint16_t key = 0;
    // Restricts this one pick and is set back to 0 right after it, whatever the outcome.
    prefs().Pick2DOnly = planeOnly ? 1 : 0;
    PickObject(true, prompt, object, ok, key);
    prefs().Pick2DOnly = 0;
    const Picked picked = Outcome(ok && object, key);
    // Without a picked point the caller's vector keeps its initial value, although the pick still
    // counts as taken.
    if (picked == Picked::Taken && pick().PickedPoint) pickVertex = pick().PickedPoint->position;
    return picked;
}

bool InLockedGroup(const Objektdaten* object) { return object && object->group < 0; }

CommandStep PointObjectAt(const Vector3& x) {
    AppendPointObject(x, CurrentColourName());
    return CommandStep::PointAppended;
}

// The point made a vertex of the curve where it is none yet, the curve stored again.
void InsertIntoCurve(Objektdaten* curve, PointNode* vertex, EdgeNode* edge, const Vector3& x) {
    // An existing vertex already marks the place, and without an edge there is nothing to split.
    if (vertex || !edge) return;
    SplitEdgeAtPoint(curve, edge, x);
    ConvertToStoredObjectShown(1, curve);
}

// Kind 0 meets the curve with the line through a and b and kind 1 with the plane; the callers pass
// empty values for whichever is not used. The pick vertex goes along so that the calculation knows
// where the curve was clicked.
CommandStep CurveMetByLine(Objektdaten* curve, int kind, const Plane& plane, const Vector3& a, const Vector3& b,
                           const Vector3& pickVertex) {
    const IntersectionResult r = IntersectCurveWithLineOrPlane(curve, kind, plane, a, b, pickVertex);
    if (!r.ok) return CommandStep::Again;
    if (r.newVertex) InsertIntoCurve(curve, r.vertex, r.edge, r.point);
    // An existing vertex lends its own position, so the new point object coincides with it
    // exactly.
    return PointObjectAt(r.vertex ? r.vertex->position : r.point);
}

CommandStep LinesMeet(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    Extended s = 0, t = 0;
    Vector3 x;
    // Starts as a failure, so only an explicit 0 from the calculation lets a point be appended.
    int32_t flag = 1;
    LineLineIntersection(a, b, c, d, s, t, x, flag);
    return flag == 0 ? PointObjectAt(x) : CommandStep::Again;
}

std::string PromptB(size_t entry, const std::string& tail = "") {
    return CurrentText(CommandPromptsB[entry]) + tail + CurrentText(PromptTexts[10]);
}

CommandStep LineCurveStep() {
    PickedLine line;
    // The line is asked for before the curve, although its prompt comes second in the table.
    Picked picked = PickLine(PromptB(LineCurvePrompts + 1), line);
    if (picked != Picked::Taken) return StepAfter(picked);
    // An object with a negative group number is turned down like a missed pick, with message 77.
    if (InLockedGroup(line.object)) return StepAfter(Picked::Invalid);
    Objektdaten* object = nullptr;
    Vector3 pickVertex;
    picked = PickCurve(PromptB(LineCurvePrompts), false, object, pickVertex);
    if (picked != Picked::Taken) return StepAfter(picked);
    if (IsCurve(object)) return CurveMetByLine(object, 0, {}, line.a, line.b, pickVertex);
    if (IsSegment(object))
        return LinesMeet(line.a, line.b, object->firstPoint->position, object->lastPoint->position);
    return CommandStep::Again;
}

CommandStep PlaneCurveStep() {
    const PickedPlane plane =
        PickPlaneWithSnap(PromptB(PlaneCurvePrompts + 1, CurrentText(PromptTexts[SelectLineOrPoint])));
    if (plane.key == PickEscKey) return CommandStep::Stop;
    if (!plane.ok || InLockedGroup(plane.object)) return StepAfter(Picked::Invalid);
    Objektdaten* object = nullptr;
    Vector3 pickVertex;
    const Picked picked = PickCurve(PromptB(PlaneCurvePrompts), true, object, pickVertex);
    if (picked != Picked::Taken) return StepAfter(picked);
    if (IsSegment(object)) {
        const Vector3 p = object->firstPoint->position;
        Extended t = 0;
        Vector3 x;
        int32_t parallel = 1;
        // Takes a point and a direction, unlike LineLineIntersection, which gets two points for
        // each line; hence the difference of the end points.
        LinePlaneIntersection(p, object->lastPoint->position - p, plane.plane, t, x, parallel);
        return parallel == 0 ? PointObjectAt(x) : CommandStep::Again;
    }
    if (!IsCurve(object)) return CommandStep::Again;
    Plane curvePlane;
    int32_t failed = 1;
    PlaneOfPointList(ListEnds<const PointNode>(object->firstPoint, object->lastPoint), curvePlane, failed);
    // A curve whose points yield no plane of their own is met with the picked plane directly.
    if (failed != 0) return CurveMetByLine(object, 1, plane.plane, {}, {}, pickVertex);
    Vector3 q, q2, dir;
    int32_t parallel = 1;
    // A flat curve can meet the picked plane only on the line common to both planes, so the task
    // becomes one of curve and line. For a curve in z = 0 and the plane x = 2 that is the line x =
    // 2, z = 0, given by the points q and q2.
    PlanePlaneIntersection(curvePlane, plane.plane, q, q2, dir, parallel);
    // Parallel planes have no single common line, so the round ends without a point.
    if (parallel != 0) return CommandStep::Again;
    return CurveMetByLine(object, 0, {}, q, q2, pickVertex);
}

bool CurveOrSegment(const Objektdaten* o) { return o->pointCount > 1 && o->faceCount <= 1; }

CommandStep CurvesStep() {
    Objektdaten *curve1 = nullptr, *curve2 = nullptr;
    Vector3 n1, n2;
    Picked picked = PickCurve(PromptB(CurveCurvePrompt, " 1"), false, curve1, n1);
    if (picked != Picked::Taken) return StepAfter(picked);
    // Checked before the second prompt, so an unsuitable first object does not cost another pick.
    if (!CurveOrSegment(curve1)) return CommandStep::Again;
    picked = PickCurve(PromptB(CurveCurvePrompt, " 2"), false, curve2, n2);
    if (picked != Picked::Taken) return StepAfter(picked);
    if (!CurveOrSegment(curve2)) return CommandStep::Again;
    const bool line1 = curve1->pointCount == 2, line2 = curve2->pointCount == 2;
    const Vector3 a1 = curve1->firstPoint->position, b1 = curve1->lastPoint->position;
    const Vector3 a2 = curve2->firstPoint->position, b2 = curve2->lastPoint->position;
    if (line1 && line2) return LinesMeet(a1, b1, a2, b2);
    // The pick vertex passed on must belong to the object treated as a curve: n2 with the second
    // here, n1 with the first in the mirrored case below.
    if (line1) return CurveMetByLine(curve2, 0, {}, a1, b1, n2);
    if (line2) return CurveMetByLine(curve1, 0, {}, a2, b2, n1);
    const CurvesIntersection r = IntersectCurves(curve1, curve2, n1, n2);
    if (!r.ok) return CommandStep::Again;
    // Both curves are to get the point as a vertex. InsertIntoCurve skips the one that already has
    // a vertex there, so it is neither split nor stored again.
    if (r.newPoint) {
        InsertIntoCurve(curve1, r.vertex1, r.edge1, r.point);
        InsertIntoCurve(curve2, r.vertex2, r.edge2, r.point);
    }
    return PointObjectAt(r.vertex1 ? r.vertex1->position : r.point);
}

}  // namespace

// The step functions keep nothing between rounds; each round picks both partners anew, and the
// returned step tells the loop whether to go on.
void CmdIntersectLineCurve() { RunRepeatingCommand(LineCurveStep); }

void CmdIntersectPlaneCurve() { RunRepeatingCommand(PlaneCurveStep); }

void CmdIntersectCurves() { RunRepeatingCommand(CurvesStep); }

}  // namespace kiv
