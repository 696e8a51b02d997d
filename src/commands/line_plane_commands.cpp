/*
 * Each command hands a lambda to a repeating loop; one round picks the inputs in a fixed order,
 * calls a kernel construction and appends what it yields. A later pick is made only when the one
 * before it was Taken, and any other outcome goes through StepAfter, so a half-picked round
 * appends nothing. Kernel functions that can fail return a bool, and the command then returns
 * Again, in most cases after a message. Segments go to AppendConstructionSegments and planes to
 * AddPlanePatches, while CmdAddFaces builds its object directly. Edge snapping is switched off
 * once the loop has ended.
 */
#include "commands/line_plane_commands.h"

#include <array>
#include <vector>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "commands/construction_picks.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/display_list.h"
#include "kernel/line_plane_constructions.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "picking/snap_points.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr int32_t MessageY = 100;

// The two tables are numbered separately, so an entry constant must go with its own table: entry 5
// is ConstructionPlane in table A but PointOnLineAgain in table B.
std::string PromptA(size_t entry) { return CommandPrompt(CommandPromptsA[entry]); }
std::string PromptB(size_t entry) { return CommandPrompt(CommandPromptsB[entry]); }

// Failure messages appear at the fixed position 0, 100, not at the click.
void ShowFailure(const TextPair& text) { ShowMessageNear(CurrentText(text), 0, MessageY); }

using Line = ConstructionLine;

// Built at once from a template whose points become the vertices.
void RunWithEdgeSnapOff(const std::function<CommandStep()>& step) {
    // The loop comes back only when the command is over, so the two lines after it run once, not
    // between rounds. They keep the edge snap and its last edge from reaching the next command.
    RunRepeatingCommand(step);
    pick().SnapToEdges = 0;
    pick().SnapEdge = nullptr;
}

// Entries of the prompt tables.
constexpr size_t LinePlaneLine = 51, LinePlanePlane = 52, LineParallel = 53, PlanesFirst = 54, PlanesSecond = 55,
                 PlanesParallelMessage = 56, NormalPoint = 57, NormalPlane = 58, ParallelPoint = 60, ParallelLine = 61,
                 PointOnLine = 62, ConstructionPlane = 5;
// These index CommandPromptsB; the constants above index CommandPromptsA.
constexpr size_t LineNotInPlane = 0, BisectorLine = 1, PerpendicularPoint = 3, PerpendicularLine = 4,
                 PointOnLineAgain = 5, FurtherPoint = 6, JoinPlane = 7, AngleFirst = 27, AngleSecond = 28,
                 LinesIdentical = 29, CommonFirst = 36, CommonSecond = 37, LinesParallel = 38,
                 NormalPlanePoint = 39, NormalPlaneLine = 40, ThroughLineLine = 41, ThroughLinePlane = 42,
                 LineNormalToPlane = 43, SymmetryLine = 44, ParallelPlanePoint = 45, ParallelPlanePlane = 46,
                 PointInPlaneMessage = 48;

// The points that defined the picked plane; the snap dialog gives three.
std::array<Vector3, 4> PlanePickPoints() {
    // A direct pick leaves its points in the pick state, and all four are handed on whether or not
    // the fourth is in use; PlanePickHasP4 tells which.
    if (!prefs().ExtendedSnap) return pick().PickedPlanePoints;
    PointNode* const* typed = model().SnapDialogPoints;
    std::array<Vector3, 4> points{};
    // A null slot leaves the value-initialised point in place. Index 3 is not filled here, which
    // is why PlanePickHasP4 must answer false under extended snap.
    for (size_t i = 0; i < 3; ++i)
        if (typed[i]) points[i] = typed[i]->position;
    return points;
}
bool PlanePickHasP4() { return !prefs().ExtendedSnap && pick().PickedPlaneHasFourthPoint != 0; }

constexpr TextPair JoinSuffix = {", select line or 1.point...", ", wähle Strecke oder 1.Punkt..."};

}  // namespace

void CmdIntersectLinePlane() {
    RunWithEdgeSnapOff([] {
        Plane plane;
        Line line;
        Picked step = PickPlaneAt(PromptA(LinePlanePlane), plane);
        if (step == Picked::Taken) step = PickLineAt(PromptA(LinePlaneLine), false, line);
        if (step != Picked::Taken) return StepAfter(step);
        // Both line points are appended before the intersection is tried, so they are there even
        // when the line turns out to be parallel to the plane.
        AppendMarkedPoint(line.a);
        AppendMarkedPoint(line.b);
        Vector3 meet;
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
        // The common line of two planes has no ends of its own, so the model's diagonal is passed
        // along as a measure of the model's size.
        GetModelBounds(box, diagonal);
        Segment3 s;
        if (!IntersectPlanes(first, second, diagonal, s)) {
            ShowFailure(CommandPromptsA[PlanesParallelMessage]);
            return CommandStep::Again;
        }
        return AppendConstructionSegments({s});
    });
}

void CmdPerpendicularToPlane() {
    RunWithEdgeSnapOff([] {
        Vector3 p;
        Plane plane;
        Picked step = PickPointAt(CurrentText(CommandPromptsA[NormalPoint]), p);
        if (step == Picked::Taken) step = PickPlaneAt(PromptA(NormalPlane), plane);
        if (step != Picked::Taken) return StepAfter(step);
        return AppendConstructionSegments({PerpendicularToPlane(p, plane)});
    });
}

void CmdParallelToLine() {
    RunWithEdgeSnapOff([] {
        Vector3 p;
        Line line;
        Picked step = PickPointAt(CurrentText(CommandPromptsA[ParallelPoint]), p);
        if (step == Picked::Taken) step = PickLineAt(PromptA(ParallelLine), true, line);
        if (step != Picked::Taken) return StepAfter(step);
        Segment3 s;
        // A point on the line has no separate parallel through it; the kernel reports that case
        // with false and the user is told why nothing was built.
        if (!ParallelToLine(p, line.a, line.b, s)) {
            ShowFailure(CommandPromptsA[PointOnLine]);
            return CommandStep::Again;
        }
        return AppendConstructionSegments({s});
    });
}

void CmdSegmentBisector() {
    RunWithEdgeSnapOff([] {
        Plane construction;
        Line line;
        Picked step = PickPlaneAt(PromptA(ConstructionPlane), construction);
        if (step == Picked::Taken) step = PickLineAt(PromptB(BisectorLine), true, line);
        if (step != Picked::Taken) return StepAfter(step);
        Segment3 s;
        // In space a segment has endlessly many perpendicular bisectors. The construction plane,
        // picked first, singles out one, which requires the segment to lie in it.
        if (!SegmentBisector(line.a, line.b, construction, s)) {
            ShowFailure(CommandPromptsB[LineNotInPlane]);
            return CommandStep::Again;
        }
        return AppendConstructionSegments({s});
    });
}

void CmdPerpendicularToLine() {
    RunWithEdgeSnapOff([] {
        Vector3 p, q;
        Line line;
        Picked step = PickPointAt(CurrentText(CommandPromptsB[PerpendicularPoint]), p);
        if (step == Picked::Taken) step = PickLineAt(PromptB(PerpendicularLine), false, line);
        if (step != Picked::Taken) return StepAfter(step);
        Segment3 s;
        // This succeeds for a point off the line, where the perpendicular is unique. A point on
        // the line has many perpendiculars, so the round goes on to ask for a further point that
        // gives the direction.
        if (PerpendicularToLine(p, line.a, line.b, s)) return AppendConstructionSegments({s});
        const std::string prompt = CurrentText(CommandPromptsB[PointOnLineAgain]) + ", " +
                                   CurrentText(CommandPromptsB[FurtherPoint]);
        step = PickPointAt(prompt, q);
        if (step != Picked::Taken) return StepAfter(step);
        // When the further point settles no direction either, the round starts again from the
        // first pick, without a message.
        if (!PerpendicularToLineTowards(p, line.a, line.b, q, s)) return CommandStep::Again;
        return AppendConstructionSegments({s});
    });
}

void CmdAngleBisectors() {
    RunWithEdgeSnapOff([] {
        Line first, second;
        Picked step = PickLineAt(PromptB(AngleFirst), false, first);
        if (step == Picked::Taken) step = PickLineAt(PromptB(AngleSecond), false, second);
        if (step != Picked::Taken) return StepAfter(step);
        std::vector<Segment3> s;
        // Crossing lines have two bisectors, so the result is a vector. The message and the empty
        // test are separate: a case other than Identical that yields no segment goes to the next
        // round silently.
        const BisectorCase found = AngleBisectors(first.a, first.b, second.a, second.b, s);
        if (found == BisectorCase::Identical) ShowFailure(CommandPromptsB[LinesIdentical]);
        if (s.empty()) return CommandStep::Again;
        return AppendConstructionSegments(s);
    });
}

void CmdCommonPerpendicular() {
    RunWithEdgeSnapOff([] {
        Line first, second;
        Picked step = PickLineAt(PromptB(CommonFirst), false, first);
        if (step == Picked::Taken) step = PickLineAt(PromptB(CommonSecond), false, second);
        if (step != Picked::Taken) return StepAfter(step);
        Segment3 s;
        // Parallel lines have no single common perpendicular, so the kernel refuses them.
        if (!CommonPerpendicularSegment(first.a, first.b, second.a, second.b, s)) {
            ShowFailure(CommandPromptsB[LinesParallel]);
            return CommandStep::Again;
        }
        return AppendConstructionSegments({s});
    });
}

void CmdNormalPlaneThroughPoint() {
    RunWithEdgeSnapOff([] {
        Vector3 p;
        Line line;
        Picked step = PickPointAt(CurrentText(CommandPromptsB[NormalPlanePoint]), p);
        if (step == Picked::Taken) step = PickLineAt(PromptB(NormalPlaneLine), false, line);
        if (step != Picked::Taken) return StepAfter(step);
        // Unlike the plane through a line, this construction has no failure result to test: a
        // point and a direction are enough to fix the plane.
        return AddPlanePatches({NormalPlaneThroughPoint(p, line.a, line.b)});
    });
}

void CmdNormalPlaneThroughLine() {
    RunWithEdgeSnapOff([] {
        Line line;
        Plane plane;
        Picked step = PickLineAt(PromptB(ThroughLineLine), true, line);
        if (step == Picked::Taken) step = PickPlaneAt(PromptB(ThroughLinePlane), plane);
        if (step != Picked::Taken) return StepAfter(step);
        PlanePatch patch;
        // If the line is itself normal to the picked plane, every plane through the line is normal
        // to it too, so there is no single answer and the message says so.
        if (!NormalPlaneThroughLine(line.a, line.b, plane, patch)) {
            ShowFailure(CommandPromptsB[LineNormalToPlane]);
            return CommandStep::Again;
        }
        return AddPlanePatches({patch});
    });
}

void CmdSymmetryPlane() {
    RunWithEdgeSnapOff([] {
        Line line;
        const Picked step = PickLineAt(PromptB(SymmetryLine), true, line);
        if (step != Picked::Taken) return StepAfter(step);
        return AddPlanePatches({SymmetryPlane(line.a, line.b)});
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
        // For a point already in the plane the parallel would be the plane itself, so no patch is
        // added.
        if (!ParallelPlaneThroughPoint(p, plane, patch)) {
            ShowFailure(CommandPromptsB[PointInPlaneMessage]);
            return CommandStep::Again;
        }
        return AddPlanePatches({patch});
    });
}

void CmdAddFaces() {
    RunWithEdgeSnapOff([] {
        Plane plane;
        const std::string prompt = CurrentText(CommandPromptsB[JoinPlane]) + CommandPrompt(JoinSuffix);
        const Picked step = PickPlaneAt(prompt, plane);
        if (step != Picked::Taken) {
            // Esc and invalid picks both pass here, so neither leaves a selection behind.
            ClearSelection();
            return StepAfter(step);
        }
        // The face is made from the points that defined the pick, not from the plane, which has no
        // corners. The plane variable only receives the pick's result.
        const std::vector<Vector3> vertices = FaceVerticesOfPlanePick(PlanePickPoints(), PlanePickHasP4());
        if (vertices.empty()) return CommandStep::Again;
        // A point inside the face: halfway between the middle of the first side and the last
        // vertex. For (0,0,0), (4,0,0), (0,4,0) the middle is (2,0,0) and the result (1,2,0).
        // Using the last vertex lets the same formula serve three and four corners; the square
        // with corners (0,0,0), (4,0,0), (4,4,0), (0,4,0) also gives (1,2,0).
        const Vector3 inner = Midpoint(Midpoint(vertices[0], vertices[1]), vertices.back());
        AddConstructionObject(vertices.size() == 3 ? "POLY3" : "POLY4", vertices, inner);
        // The snapshot is only marked as pending here, not saved.
        model().UndoSnapshotPending = 1;
        ClearDisplayList();
        ClearSelection();
        return CommandStep::Built;
    });
}

}  // namespace kiv
