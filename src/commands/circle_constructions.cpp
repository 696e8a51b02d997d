/*
 * Builds circles from picked points, tangent lines and curves in repeating cycles. A command
 * stores the model's diagonal and starts the loop; its step makes the first picks and, where
 * several constructions share it, goes on by the mode set beforehand. The picks go to a kernel
 * solver, a polygon is added for each usable solution, and the touching points are marked with
 * point objects. Failed picks and failed solutions leave through EndCycle, and the CommandStep
 * returned tells the loop how to go on. Circles are added before their markers, and one undo step
 * covers both.
 */
#include "commands/circle_constructions.h"

#include <cmath>
#include <string>
#include <vector>

#include "commands/circle_commands.h"
#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "commands/construction_picks.h"
#include "core/circles.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "kernel/circle_solution_circles.h"
#include "kernel/circle_solutions.h"
#include "kernel/conic_curve_objects.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/failure_window.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// A cycle that picked nothing valid or built nothing ends with a clean drawing.
CommandStep EndCycle(Picked picked) {
    // Esc ends the command without clearing the selection here. A failed solution is passed in as
    // Again, so it is cleared up like a missed pick.
    if (picked == Picked::Esc) return CommandStep::Stop;
    ClearSelection();
    return CommandStep::Again;
}

constexpr TextPair CancelText = {", cancel <esc>", ", abbrechen <esc>"};
constexpr TextPair TwoTangentsPointTitle = {"Circle t1, t2, P: ", "Kreis t1, t2, P: "};
constexpr TextPair ThreeTangentsTitle = {"Circle t1, t2, t3: ", "Kreis t1, t2, t3: "};
constexpr TextPair TwoTangentsCurveTitle = {"Circle t1, t2, curve: ", "Kreis t1, t2, Kurve: "};
// These index CommandPromptsB, while the two groups below index CommandPromptsC; a number used
// with the other table would show an unrelated text.
constexpr size_t ThroughPointsCurveTitle = 52, ThreePointsTitle = 53, TwoPointsTangentTitle = 54, CurveWord = 55,
                 PointWord = 56, TangentWord = 57;
constexpr size_t LinePointCurveTitle = 2, TangentOrPoint = 3, SnapTangent = 4, PointChoice = 5, CurveChoice = 6;
constexpr size_t TangentT1 = 7, TangentT2 = 8, TangentT3 = 9, SnapT1 = 10, SnapT2 = 11, SnapT3 = 12, PointP = 14;
constexpr uint8_t Highlighted = 2;

std::string Cancel() { return std::string(CurrentText(CancelText)); }

// For number 2 the prompt is the title, then "2.", the word for a point and the cancel text.
Picked PickNumberedPoint(const TextPair& title, int number, Vector3& point) {
    return PickPointAt(CurrentText(title) + std::to_string(number) + "." + CurrentText(CommandPromptsB[PointWord]) +
                         Cancel(),
                     point);
}

struct Line {
    Vector3 a, b;
};

// The prompt's text and its ending: the cancel text, or "," in the snap dialog.
Picked PickLine(const std::string& prompt, const std::string& snapPrompt, Line& line) {
    PointNode *p1 = nullptr, *p2 = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    if (prefs().ExtendedSnap) PickSegmentBySnapDialog(snapPrompt + ",", p1, p2, edge, object, ok, key);
    else PickSegment(prompt + Cancel(), p1, p2, edge, object, ok, key);
    // Both end points are read below, so ok alone is not enough to accept the pick.
    const bool taken = ok && p1 && p2;
    if (taken) {
        // The positions are copied, so the line no longer depends on the picked nodes when later
        // steps change the model.
        line = {p1->position, p2->position};
        displayServices().drawEdgeInAllViews(line.a, line.b, Highlighted, true);
    }
    return PickOutcome(taken, key);
}

Picked PickTangent(const TextPair& title, size_t tangent, size_t snap, Line& line) {
    return PickLine(CurrentText(title) + CurrentText(CommandPromptsC[tangent]),
                    CurrentText(title) + CurrentText(CommandPromptsC[snap]), line);
}

// A circle touches its tangent where the perpendicular from the centre meets it, so this foot is
// the touching point. For a line from (0,0,0) to (10,0,0) and the centre (3,2,0) it is (3,0,0), at
// the distance 2, the radius.
Vector3 FootOn(const Line& line, const Vector3& p) {
    Vector3 foot = p;
    Extended distance = 0;
    PointLineFoot(p, line.a, line.b, foot, distance);
    return foot;
}


// Point objects at the touching points; the run starts at the first one made.
CommandStep MarkTouchingPoints(const std::vector<Vector3>& points) {
    Texte* first = nullptr;
    for (const Vector3& p : points) {
        AppendPointObject(p, CurrentColourName());
        // PointObjectCreated is read after each append, because a point that needs no new marker
        // must not become the start of the run.
        if (commandState().PointObjectCreated && !first) first = protocolComposition().NewObjectFirstLine;
    }
    // Each append may have moved this on to its own line, so it is set back after the loop; it
    // becomes nil when no marker was made.
    protocolComposition().NewObjectFirstLine = first;
    // One undo step for the circles even when every marker stood there already.
    model().UndoSnapshotPending = 1;
    ClearDisplayList();
    return CommandStep::Appended;
}

CommandStep ThroughThreePoints(const Vector3& p1, const Vector3& p2) {
    Vector3 p3;
    const Picked picked = PickNumberedPoint(CommandPromptsB[ThreePointsTitle], 3, p3);
    if (picked != Picked::Taken) return EndCycle(picked);
    Plane plane;
    // Both flags start as failures and 0 means success. Three points on one line span no plane, so
    // the circle is then not computed and the cycle starts again.
    int32_t failed = 1;
    PlaneThroughPoints(p1, p2, p3, plane, failed);
    Vector3 centre;
    Extended radius = 0;
    int32_t flag = 1;
    if (!failed) CircleThroughThreePoints(plane, p1, p2, p3, centre, radius, flag);
    if (failed || flag) return EndCycle(Picked::Again);
    AddCirclePolygon(centre, radius, p1, plane.normal, {p2, p3});
    // This construction has no touching points and bypasses MarkTouchingPoints, so it must ask for
    // its undo step itself.
    model().UndoSnapshotPending = 1;
    ClearDisplayList();
    return CommandStep::Built;
}

CommandStep ThroughTwoPointsTouchingLine(const Vector3& p1, const Vector3& p2) {
    const TextPair& title = CommandPromptsB[TwoPointsTangentTitle];
    Line t;
    const std::string prompt = CurrentText(title) + CurrentText(CommandPromptsB[TangentWord]);
    const Picked picked = PickLine(prompt, prompt, t);
    if (picked != Picked::Taken) return EndCycle(picked);
    CircleCandidates<2> circles;
    Plane plane;
    // The solver's success alone does not promise a circle, so the candidates are counted too;
    // going on with none would record an undo step for nothing.
    if (!CirclesThroughTwoPointsTangentToLine(p1, p2, t.a, t.b, circles, plane) || CountCandidates(circles) == 0)
        return EndCycle(Picked::Again);
    std::vector<Vector3> marks;
    for (const CircleCandidate& c : circles) {
        if (!c.found) continue;
        const Vector3 g = FootOn(t, c.centre);
        AddCirclePolygon(c.centre, c.radius, p1, plane.normal, {p2, g});
        // A touching point that falls on a picked end of the line gets no marker, as a point is
        // there already. The list may thus stay empty although circles were added;
        // MarkTouchingPoints still records them.
        if (!PointsEqual(g, t.a) && !PointsEqual(g, t.b)) marks.push_back(g);
    }
    return MarkTouchingPoints(marks);
}

CommandStep TouchingTwoLinesThroughPoint(const Line& t1, const Line& t2) {
    Vector3 p;
    const Picked picked = PickPointAt(CurrentText(TwoTangentsPointTitle) + CurrentText(CommandPromptsC[PointP]) +
                                        Cancel(),
                                    p);
    if (picked != Picked::Taken) return EndCycle(picked);
    CircleCandidates<2> circles;
    Plane plane;
    if (!CirclesTangentToTwoLinesThroughPoint(t1.a, t1.b, t2.a, t2.b, p, circles, plane)
        || CountCandidates(circles) == 0)
        return EndCycle(Picked::Again);
    std::vector<Vector3> marks;
    for (const CircleCandidate& c : circles) {
        if (!c.found) continue;
        const Vector3 g1 = FootOn(t1, c.centre), g2 = FootOn(t2, c.centre);
        // The polygon starts at the picked point p, which lies on every solution, and the two
        // touching points go along as further points of the circle.
        AddCirclePolygon(c.centre, c.radius, p, plane.normal, {g1, g2});
        marks.insert(marks.end(), {g1, g2});
    }
    return MarkTouchingPoints(marks);
}

CommandStep TouchingThreeLines(const Line& t1, const Line& t2) {
    Line t3;
    const Picked picked = PickTangent(ThreeTangentsTitle, TangentT3, SnapT3, t3);
    if (picked != Picked::Taken) return EndCycle(picked);
    // Three lines forming a triangle have four tangent circles, the inscribed one and three
    // outside. Sides of 3, 4 and 5 give the radii 1, 2, 3 and 6, and twelve touching points to
    // mark.
    CircleCandidates<4> circles;
    Plane plane;
    if (!CirclesTangentToThreeLines(t1.a, t1.b, t2.a, t2.b, t3.a, t3.b, circles, plane)
        || CountCandidates(circles) == 0)
        return EndCycle(Picked::Again);
    std::vector<Vector3> marks;
    for (const CircleCandidate& c : circles) {
        if (!c.found) continue;
        const Vector3 g1 = FootOn(t1, c.centre), g2 = FootOn(t2, c.centre), g3 = FootOn(t3, c.centre);
        // No point of the circle was picked here, so the polygon starts at the first touching
        // point.
        AddCirclePolygon(c.centre, c.radius, g1, plane.normal, {g2, g3});
        marks.insert(marks.end(), {g1, g2, g3});
    }
    return MarkTouchingPoints(marks);
}

// The model's diagonal as the command found it, the bound of the radii.
Extended& DiagonalAtStart() {
    // Kept for the whole command, so circles added in one cycle do not widen the bound for the
    // next.
    static Extended diagonal = 0;
    return diagonal;
}

// A curve for the tangency: more than two points and at most one face.
Picked PickCurve(const std::string& prompt, Objektdaten*& curve) {
    uint8_t ok = 0;
    uint16_t key = 0;
    curve = nullptr;
    PickObject(true, prompt, curve, ok, key);
    if (key == PickEscKey) return Picked::Esc;
    if (!ok || !curve) {
        // Only a plain miss is reported; a pick ended by some other key goes back to the prompt in
        // silence.
        if (key == 0) ShowNumberedMessageNear(77, 0, 0);
        return Picked::Again;
    }
    // An open line of three points and no face passes, as does a polygon with one face; a single
    // segment or a solid is refused without a message.
    return curve->pointCount > 2 && curve->faceCount <= 1 ? Picked::Taken : Picked::Again;
}

// Puts the touching point into the curve itself, so that the curve and the circle share it.
void InsertIntoCurve(Objektdaten* curve, const Vector3& x) { InsertPointsAndStore(curve, {x}, TellAtOnce); }

std::string SolutionCountText(int32_t count) {
    constexpr TextPair One = {" solution", " Lösung"}, Many = {" solutions", " Lösungen"};
    return std::to_string(count) + std::string(CurrentText(count == 1 ? One : Many));
}

CommandStep ThroughTwoPointsTouchingCurve(const Vector3& p1, const Vector3& p2) {
    const TextPair& title = CommandPromptsB[ThroughPointsCurveTitle];
    Objektdaten* curve = nullptr;
    const Picked picked = PickCurve(CurrentText(title) + CurrentText(CommandPromptsB[CurveWord]) + Cancel(), curve);
    if (picked != Picked::Taken) return EndCycle(picked);
    CircleSolutionTable table;
    // The bound must be in the table before the solver runs, since the solver receives it only
    // this way.
    table.modelDiagonal = DiagonalAtStart();
    Plane plane;
    std::vector<Vector3> touching;
    int32_t count = 0;
    // The first slot stands for the whole table: when it is unused, no solution is taken from the
    // others.
    if (CirclesThroughTwoPointsTangentToCurve(p1, p2, curve, plane, table) && table.slots[0].used) {
        CollectDistinctSolutions(table);
        count = CreateSolutionCircles(SolutionStart::FromPoint, plane.normal, p1, {}, {p2}, curve, nullptr, touching);
    }
    // Freed on every path, also when the solver found nothing, so that no solutions are carried
    // into the next cycle.
    FreeCircleSolutionList();
    // Shown for no solution as well, as "0 solutions", before the cycle starts again.
    ShowMessageNear(SolutionCountText(count), -100, 100);
    if (count == 0) return EndCycle(Picked::Again);
    const CommandStep step = MarkTouchingPoints(touching);
    // The selection is cleared directly, not through EndCycle, whose Again would replace the step
    // that reports the appended markers.
    ClearSelection();
    return step;
}

CommandStep TouchingTwoLinesAndCurve(const Line& t1, const Line& t2) {
    Objektdaten* curve = nullptr;
    const Picked picked =
        PickCurve(CurrentText(TwoTangentsCurveTitle) + CurrentText(CommandPromptsC[CurveChoice]) + Cancel(), curve);
    if (picked != Picked::Taken) return EndCycle(picked);
    CircleSolutionTable table;
    table.modelDiagonal = DiagonalAtStart();
    Plane plane;
    std::vector<Vector3> marks;
    if (CirclesTangentToTwoLinesAndCurve(t1.a, t1.b, t2.a, t2.b, curve, plane, table) && table.slots[0].used)
        for (const CircleSolutionSlot& slot : table.slots) {
            if (!slot.used || fabsl(slot.radius) < Epsilon) continue;
            // The point goes into the curve before the circle is added, whose polygon then starts
            // at that same point.
            InsertIntoCurve(curve, slot.touch);
            const Vector3 g1 = FootOn(t1, slot.centre), g2 = FootOn(t2, slot.centre);
            AddCirclePolygon(slot.centre, slot.radius, slot.touch, plane.normal, {g1, g2});
            marks.insert(marks.end(), {slot.touch, g1, g2});
        }
    // Each accepted slot adds three marks, so an empty list means here that no circle was added.
    if (marks.empty()) return EndCycle(Picked::Again);
    return MarkTouchingPoints(marks);
}

CommandStep TouchingLinePointCurveStep() {
    const std::string title = CurrentText(CommandPromptsC[LinePointCurveTitle]);
    Line t;
    Vector3 p;
    Objektdaten* curve = nullptr;
    Picked picked = PickLine(title + CurrentText(CommandPromptsC[TangentOrPoint]),
                             title + CurrentText(CommandPromptsC[SnapTangent]), t);
    // Each pick runs only after the one before was taken, so the first miss or Esc skips the rest
    // and reaches EndCycle unchanged.
    if (picked == Picked::Taken) picked = PickPointAt(title + CurrentText(CommandPromptsC[PointChoice]), p);
    if (picked == Picked::Taken)
        picked = PickCurve(title + CurrentText(CommandPromptsC[CurveChoice]) + Cancel(), curve);
    if (picked != Picked::Taken) return EndCycle(picked);
    CircleSolutionTable table;
    table.modelDiagonal = DiagonalAtStart();
    Plane plane;
    std::vector<Vector3> marks;
    if (CirclesThroughPointTangentToLineAndCurve(t.a, t.b, p, curve, plane, table) && table.slots[0].used)
        for (const CircleSolutionSlot& slot : table.slots) {
            // A radius below Epsilon is a circle shrunk to a point; negative radii are dropped by
            // the same test.
            if (!slot.used || slot.radius < Epsilon) continue;
            InsertIntoCurve(curve, slot.touch);
            const Vector3 g = FootOn(t, slot.centre);
            AddCirclePolygon(slot.centre, slot.radius, p, plane.normal, {slot.touch, g});
            marks.insert(marks.end(), {slot.touch, g});
        }
    if (marks.empty()) return EndCycle(Picked::Again);
    const CommandStep step = MarkTouchingPoints(marks);
    ClearSelection();
    return step;
}

int32_t Mode() { return circleCommands().CircleConstructionMode; }

CommandStep ThroughPointsStep() {
    // The title is chosen by the same tests as the continuation below, and the two must stay in
    // step. Any mode not named, 0 among them, means the variant with the curve.
    const TextPair& title = CommandPromptsB[Mode() == ThreePoints           ? ThreePointsTitle
                                            : Mode() == TwoPointsAndTangent ? TwoPointsTangentTitle
                                                                            : ThroughPointsCurveTitle];
    Vector3 p1, p2;
    Picked picked = PickNumberedPoint(title, 1, p1);
    if (picked == Picked::Taken) picked = PickNumberedPoint(title, 2, p2);
    if (picked != Picked::Taken) return EndCycle(picked);
    if (Mode() == ThreePoints) return ThroughThreePoints(p1, p2);
    if (Mode() == TwoPointsAndTangent) return ThroughTwoPointsTouchingLine(p1, p2);
    return ThroughTwoPointsTouchingCurve(p1, p2);
}

// Both lines are picked before the mode decides on the third element, so the three variants differ
// up to here only in their title.
CommandStep TouchingTwoLinesStep() {
    const TextPair& title = Mode() == TwoTangentsAndPoint ? TwoTangentsPointTitle
                            : Mode() == ThreeTangents     ? ThreeTangentsTitle
                                                          : TwoTangentsCurveTitle;
    Line t1, t2;
    Picked picked = PickTangent(title, TangentT1, SnapT1, t1);
    if (picked == Picked::Taken) picked = PickTangent(title, TangentT2, SnapT2, t2);
    if (picked != Picked::Taken) return EndCycle(picked);
    if (Mode() == TwoTangentsAndPoint) return TouchingTwoLinesThroughPoint(t1, t2);
    if (Mode() == ThreeTangents) return TouchingThreeLines(t1, t2);
    return TouchingTwoLinesAndCurve(t1, t2);
}

}  // namespace

// The diagonal has to be measured before the loop starts, as the first cycle may already add
// circles to the model.
void CmdCircleThroughPoints() {
    DiagonalAtStart() = ModelDiagonal();
    RunRepeatingCommand(ThroughPointsStep);
}

void CmdCircleTangentToTwoLines() {
    DiagonalAtStart() = ModelDiagonal();
    RunRepeatingCommand(TouchingTwoLinesStep);
}

// This step never reads the mode, so the command runs alike whatever construction was used before
// it.
void CmdCircleTangentLinePointCurve() {
    DiagonalAtStart() = ModelDiagonal();
    RunRepeatingCommand(TouchingLinePointCurveStep);
}

}  // namespace kiv
