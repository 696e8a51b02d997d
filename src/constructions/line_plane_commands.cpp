/*
 * Each command here is a step function run once per cycle: it picks points, lines and planes in
 * turn, breaks off at the first pick not taken, passes the values to a construction routine and
 * stores the result. Points and segments are appended as objects, while planes and faces are built
 * at once from templates. The returned CommandStep tells the loop whether to stop, start over or
 * take up the new objects. The pickers share the state in pick(), whose edge snap is reset when a
 * command ends.
 */
#include "constructions/line_plane_commands.h"

#include <array>
#include <vector>

#include "constructions/command_framework.h"
#include "constructions/command_loop.h"
#include "constructions/command_prompts.h"
#include "constructions/line_plane_constructions.h"
#include "core/list.h"
#include "core/message_window.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/display_list.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr uint8_t Highlighted = 2;
constexpr int32_t MessageY = 100;

// How one pick ended: taken, ended with a key or nothing valid (the cycle
// starts over), or Esc (the command ends).
enum class Picked { Taken, Again, Esc };
// Call it only after a pick that was not Taken, since Taken would also turn into Again.
CommandStep StepAfter(Picked picked) { return picked == Picked::Esc ? CommandStep::Stop : CommandStep::Again; }
// A hit with key 0 is Taken, the same hit with another key is Again, and PickEscKey gives Esc
// whether or not something was hit.
Picked Outcome(bool taken, uint16_t key) {
    if (key == PickEscKey) return Picked::Esc;
    return taken && key == 0 ? Picked::Taken : Picked::Again;
}

// Prompts for line and plane picks; point picks pass the plain CurrentText of their entry instead.
// The entry must lie within the table, as the index is not checked.
std::string PromptA(size_t entry) { return CommandPrompt(CommandPromptsA[entry]); }
std::string PromptB(size_t entry) { return CommandPrompt(CommandPromptsB[entry]); }

void ShowFailure(const TextPair& text) { ShowMessageNear(CurrentText(text), 0, MessageY); }

// The point is written only for a valid pick, so the caller may read it only after Taken.
Picked PickPointAt(const std::string& prompt, Vector3& point) {
    PointNode* node = nullptr;
    Objektdaten* object = nullptr;
    uint16_t key = 0;
    uint8_t ok = 0, created = 0;
    PickConstructionPoint(prompt, node, object, key, ok, created);
    const bool taken = ok && node;
    if (taken) point = node->position;
    // A created node is needed for this pick alone, so it is freed once its position has been
    // copied, even if the pick was not valid. A node that was not created here must stay.
    if (created && node) FreeNode(node);
    return Outcome(taken, key);
}

// Holds copies of the positions, so a line stays usable whatever later picks do with the picked
// nodes.
struct Line {
    Vector3 a, b;
};

// With snap, crossings of edges are offered as points of the line.
Picked PickLine(const std::string& prompt, bool snap, Line& line) {
    PointNode *p1 = nullptr, *p2 = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    // Either the command or the user's ExtendedSnap preference is enough to choose the snapping
    // picker; both pickers fill the same outputs, so the code below need not know which one ran.
    if (snap || prefs().ExtendedSnap) PickSegmentWithSnap(prompt, p1, p2, edge, object, ok, key);
    else PickSegment(prompt, p1, p2, edge, object, ok, key);
    // A hit counts only with both end points present; otherwise the line keeps its old value.
    const bool taken = ok && p1 && p2;
    if (taken) {
        line = {p1->position, p2->position};
        displayServices().drawEdgeInAllViews(line.a, line.b, Highlighted, true);
    }
    return Outcome(taken, key);
}

// A failed pick leaves the plane as it was, so it must not be used unless the result is Taken.
Picked PickPlaneAt(const std::string& prompt, Plane& plane) {
    const PickedPlane picked = PickPlaneWithSnap(prompt);
    if (picked.ok) plane = picked.plane;
    return Outcome(picked.ok != 0, picked.key);
}

// The segments in the current colour, width and group; the scene runs from the first.
CommandStep AppendSegments(const std::vector<Segment3>& segments) {
    const Preferences& p = prefs();
    // Remembers the first non-null NewObjectFirstLine, because appending a second segment may move
    // the field past the first one. With two angle bisectors, both then belong to the range that
    // starts at this line.
    Texte* first = nullptr;
    for (const Segment3& s : segments) {
        AppendSegmentObject(s.start, s.end, CurrentColourName(), p.ActiveGroup, p.CurrentLineWidth);
        if (!first) first = protocolComposition().NewObjectFirstLine;
    }
    protocolComposition().NewObjectFirstLine = first;
    model().UndoSnapshotPending = 1;
    return CommandStep::Appended;
}

// Built at once from a template whose points become the vertices.
void AddTemplateObject(const std::string& templateName, const std::vector<Vector3>& vertices,
                       const Vector3& inner) {
    // New nodes are made for every call, so the vertices passed in stay the caller's and their
    // order carries over to the list.
    PointNode *head = nullptr, *tail = nullptr;
    for (const Vector3& v : vertices) {
        PointNode* node = NewNode<PointNode>();
        node->position = v;
        Append(node, head, tail);
    }
    const Preferences& p = prefs();
    AddObjectFromTemplate("", templateName, CurrentColourName(), true, head, tail, inner, p.ActiveGroup,
                          p.CurrentLineWidth);
}

// All patches are added before the one snapshot request and the one clearing of the display list,
// so several patches count as a single step.
CommandStep AddPatches(const std::vector<PlanePatch>& patches) {
    for (const PlanePatch& patch : patches)
        AddTemplateObject("QXY", {patch.corners.begin(), patch.corners.end()}, patch.inner);
    model().UndoSnapshotPending = 1;
    ClearDisplayList();
    return CommandStep::Built;
}

// The reset runs once, after the loop has returned, and not between cycles. SnapEdge is cleared
// with the flag so that no later command meets an edge left from this one.
void RunWithEdgeSnapOff(const std::function<CommandStep()>& step) {
    RunRepeatingCommand(step);
    pick().SnapToEdges = 0;
    pick().SnapEdge = nullptr;
}

// Entries of the prompt tables.
constexpr size_t LinePlaneLine = 51, LinePlanePlane = 52, LineParallel = 53, PlanesFirst = 54, PlanesSecond = 55,
                 PlanesParallelMessage = 56, NormalPoint = 57, NormalPlane = 58, ParallelPoint = 60, ParallelLine = 61,
                 PointOnLine = 62, ConstructionPlane = 5;
constexpr size_t LineNotInPlane = 0, BisectorLine = 1, PerpendicularPoint = 3, PerpendicularLine = 4,
                 PointOnLineAgain = 5, FurtherPoint = 6, JoinPlane = 7, AngleFirst = 27, AngleSecond = 28,
                 LinesIdentical = 29, CommonFirst = 36, CommonSecond = 37, LinesParallel = 38,
                 NormalPlanePoint = 39, NormalPlaneLine = 40, ThroughLineLine = 41, ThroughLinePlane = 42,
                 LineNormalToPlane = 43, SymmetryLine = 44, ParallelPlanePoint = 45, ParallelPlanePlane = 46,
                 PointInPlaneMessage = 48;

// The points that defined the picked plane; the snap dialog gives three.
std::array<Vector3, 4> PlanePickPoints() {
    if (!prefs().ExtendedSnap) return pick().PickedPlanePoints;
    PointNode* const* typed = model().SnapDialogPoints;
    // Slots start out value-initialised. A missing dialog point leaves its slot that way, and so
    // does the fourth slot, which PlanePickHasP4 reports as unused.
    std::array<Vector3, 4> points{};
    for (size_t i = 0; i < 3; ++i)
        if (typed[i]) points[i] = typed[i]->position;
    return points;
}
// With ExtendedSnap the answer is no whatever the flag in pick() says, because that flag belongs
// to the other way of picking a plane.
bool PlanePickHasP4() { return !prefs().ExtendedSnap && pick().PickedPlaneHasFourthPoint != 0; }

// Begins with a comma because it continues the JoinPlane text in the same prompt.
constexpr TextPair JoinSuffix = {", select line or 1.point...", ", wähle Strecke oder 1.Punkt..."};

}  // namespace

void CmdIntersectLinePlane() {
    RunWithEdgeSnapOff([] {
        Plane plane;
        Line line;
        Picked step = PickPlaneAt(PromptA(LinePlanePlane), plane);
        // The line is asked for only once the plane is taken; otherwise step still holds the
        // plane's outcome for the test below. The other commands chain their picks in the same
        // way.
        if (step == Picked::Taken) step = PickLine(PromptA(LinePlaneLine), false, line);
        if (step != Picked::Taken) return StepAfter(step);
        Vector3 meet;
        // A line parallel to the plane has no single meeting point, so meet is read only after
        // success.
        if (!IntersectLinePlane(line.a, line.b, plane, meet)) {
            ShowFailure(CommandPromptsA[LineParallel]);
            return CommandStep::Again;
        }
        AppendPointObject(meet, CurrentColourName());
        return CommandStep::PointAppended;
    });
}

void CmdIntersectPlanes() {
    RunWithEdgeSnapOff([] {
        Plane first, second;
        Picked step = PickPlaneAt(PromptA(PlanesFirst), first);
        if (step == Picked::Taken) step = PickPlaneAt(PromptA(PlanesSecond), second);
        if (step != Picked::Taken) return StepAfter(step);
        BoundingBox box;
        Extended diagonal = 0;
        // The line where two planes meet has no ends, but a segment needs them, so the model's
        // diagonal is passed along to size it to the model.
        GetModelBounds(box, diagonal);
        Segment3 s;
        if (!IntersectPlanes(first, second, diagonal, s)) {
            ShowFailure(CommandPromptsA[PlanesParallelMessage]);
            return CommandStep::Again;
        }
        return AppendSegments({s});
    });
}

void CmdPerpendicularToPlane() {
    RunWithEdgeSnapOff([] {
        Vector3 p;
        Plane plane;
        Picked step = PickPointAt(CurrentText(CommandPromptsA[NormalPoint]), p);
        if (step == Picked::Taken) step = PickPlaneAt(PromptA(NormalPlane), plane);
        if (step != Picked::Taken) return StepAfter(step);
        // There is no failure branch here: the routine returns its segment directly, and it is
        // appended as a list of one.
        return AppendSegments({PerpendicularToPlane(p, plane)});
    });
}

void CmdParallelToLine() {
    RunWithEdgeSnapOff([] {
        Vector3 p;
        Line line;
        Picked step = PickPointAt(CurrentText(CommandPromptsA[ParallelPoint]), p);
        if (step == Picked::Taken) step = PickLine(PromptA(ParallelLine), true, line);
        if (step != Picked::Taken) return StepAfter(step);
        Segment3 s;
        // For a point on the line the parallel would be the line itself, so that case shows a
        // message and starts over with the point.
        if (!ParallelToLine(p, line.a, line.b, s)) {
            ShowFailure(CommandPromptsA[PointOnLine]);
            return CommandStep::Again;
        }
        return AppendSegments({s});
    });
}

void CmdSegmentBisector() {
    RunWithEdgeSnapOff([] {
        // In space a segment has countless perpendiculars through its midpoint; the construction
        // plane singles out the one lying in it. This is why the plane is picked first and why the
        // line has to lie in it.
        Plane construction;
        Line line;
        Picked step = PickPlaneAt(PromptA(ConstructionPlane), construction);
        if (step == Picked::Taken) step = PickLine(PromptB(BisectorLine), true, line);
        if (step != Picked::Taken) return StepAfter(step);
        Segment3 s;
        if (!SegmentBisector(line.a, line.b, construction, s)) {
            ShowFailure(CommandPromptsB[LineNotInPlane]);
            return CommandStep::Again;
        }
        return AppendSegments({s});
    });
}

void CmdPerpendicularToLine() {
    RunWithEdgeSnapOff([] {
        Vector3 p, q;
        Line line;
        Picked step = PickPointAt(CurrentText(CommandPromptsB[PerpendicularPoint]), p);
        if (step == Picked::Taken) step = PickLine(PromptB(PerpendicularLine), false, line);
        if (step != Picked::Taken) return StepAfter(step);
        Segment3 s;
        // This is enough while the point lies off the line. For a point on the line the direction
        // is open, so the steps below ask for one more point to settle it.
        if (PerpendicularToLine(p, line.a, line.b, s)) return AppendSegments({s});
        const std::string prompt = CurrentText(CommandPromptsB[PointOnLineAgain]) + ", " +
                                   CurrentText(CommandPromptsB[FurtherPoint]);
        step = PickPointAt(prompt, q);
        if (step != Picked::Taken) return StepAfter(step);
        // If the further point settles nothing either, the cycle starts over from the first point
        // without a message.
        if (!PerpendicularToLineTowards(p, line.a, line.b, q, s)) return CommandStep::Again;
        return AppendSegments({s});
    });
}

void CmdAngleBisectors() {
    RunWithEdgeSnapOff([] {
        Line first, second;
        Picked step = PickLine(PromptB(AngleFirst), false, first);
        if (step == Picked::Taken) step = PickLine(PromptB(AngleSecond), false, second);
        if (step != Picked::Taken) return StepAfter(step);
        std::vector<Segment3> s;
        // The case decides only about the message, the list about the outcome: an empty list
        // starts over whatever the case, and otherwise every bisector found is appended.
        const BisectorCase found = AngleBisectors(first.a, first.b, second.a, second.b, s);
        if (found == BisectorCase::Identical) ShowFailure(CommandPromptsB[LinesIdentical]);
        if (s.empty()) return CommandStep::Again;
        return AppendSegments(s);
    });
}

void CmdCommonPerpendicular() {
    RunWithEdgeSnapOff([] {
        Line first, second;
        Picked step = PickLine(PromptB(CommonFirst), false, first);
        if (step == Picked::Taken) step = PickLine(PromptB(CommonSecond), false, second);
        if (step != Picked::Taken) return StepAfter(step);
        Segment3 s;
        // Parallel lines have a common perpendicular at every point, so none can be singled out
        // and the user is told instead.
        if (!CommonPerpendicularSegment(first.a, first.b, second.a, second.b, s)) {
            ShowFailure(CommandPromptsB[LinesParallel]);
            return CommandStep::Again;
        }
        return AppendSegments({s});
    });
}

void CmdNormalPlaneThroughPoint() {
    RunWithEdgeSnapOff([] {
        Vector3 p;
        Line line;
        Picked step = PickPointAt(CurrentText(CommandPromptsB[NormalPlanePoint]), p);
        if (step == Picked::Taken) step = PickLine(PromptB(NormalPlaneLine), false, line);
        if (step != Picked::Taken) return StepAfter(step);
        // The line's direction serves as the plane's normal, so a point and a line are enough and
        // no message is needed.
        return AddPatches({NormalPlaneThroughPoint(p, line.a, line.b)});
    });
}

void CmdNormalPlaneThroughLine() {
    RunWithEdgeSnapOff([] {
        Line line;
        Plane plane;
        Picked step = PickLine(PromptB(ThroughLineLine), true, line);
        if (step == Picked::Taken) step = PickPlaneAt(PromptB(ThroughLinePlane), plane);
        if (step != Picked::Taken) return StepAfter(step);
        PlanePatch patch;
        // If the line is itself normal to the picked plane, every plane through it is normal too
        // and none stands out, so this case is refused.
        if (!NormalPlaneThroughLine(line.a, line.b, plane, patch)) {
            ShowFailure(CommandPromptsB[LineNormalToPlane]);
            return CommandStep::Again;
        }
        return AddPatches({patch});
    });
}

void CmdSymmetryPlane() {
    RunWithEdgeSnapOff([] {
        Line line;
        const Picked step = PickLine(PromptB(SymmetryLine), true, line);
        if (step != Picked::Taken) return StepAfter(step);
        // The two ends define the plane that mirrors one onto the other, so a single pick
        // completes the cycle.
        return AddPatches({SymmetryPlane(line.a, line.b)});
    });
}

void CmdParallelPlane() {
    RunWithEdgeSnapOff([] {
        Vector3 p;
        Plane plane;
        Picked step = PickPointAt(CurrentText(CommandPromptsB[ParallelPlanePoint]), p);
        if (step == Picked::Taken) step = PickPlaneAt(PromptB(ParallelPlanePlane), plane);
        if (step != Picked::Taken) return StepAfter(step);
        PlanePatch patch;
        // Through a point already in the plane, the parallel plane would be that same plane, so
        // nothing is built.
        if (!ParallelPlaneThroughPoint(p, plane, patch)) {
            ShowFailure(CommandPromptsB[PointInPlaneMessage]);
            return CommandStep::Again;
        }
        return AddPatches({patch});
    });
}

void CmdAddFaces() {
    RunWithEdgeSnapOff([] {
        Plane plane;
        // One prompt offers two ways to go on, so it joins the JoinPlane text and the suffix.
        const std::string prompt = CurrentText(CommandPromptsB[JoinPlane]) + CommandPrompt(JoinSuffix);
        const Picked step = PickPlaneAt(prompt, plane);
        if (step != Picked::Taken) {
            ClearSelection();
            return StepAfter(step);
        }
        // Works on the points that defined the pick, not on the plane, because a plane alone does
        // not tell where the face's corners are. They are read right after the pick, while the
        // shared state still describes it.
        const std::vector<Vector3> vertices = FaceVerticesOfPlanePick(PlanePickPoints(), PlanePickHasP4());
        if (vertices.empty()) return CommandStep::Again;
        // Lies inside the triangle of the first, second and last vertex. For (0,0,0), (4,0,0),
        // (0,4,0) the first midpoint is (2,0,0) and the result (1,2,0). A square with a further
        // corner (4,4,0) before the last gives the same point.
        const Vector3 inner = Midpoint(Midpoint(vertices[0], vertices[1]), vertices.back());
        // Anything other than three vertices is taken as four, so the list must hold three or
        // four.
        AddTemplateObject(vertices.size() == 3 ? "POLY3" : "POLY4", vertices, inner);
        model().UndoSnapshotPending = 1;
        ClearDisplayList();
        ClearSelection();
        return CommandStep::Built;
    });
}

}  // namespace kiv
