/*
 * Runs two repeating commands that build objects at an asked distance: two parallels to a picked
 * line within a picked plane, or planes parallel to a picked plane. A cycle asks for the distance,
 * then picks, computes and stores, and its CommandStep tells RunRepeatingCommand how it went.
 * Parallels are appended as segment objects, while planes are built at once as QXY template
 * objects.
 */
#include "constructions/distance_commands.h"

#include <array>
#include <optional>

#include "constructions/command_framework.h"
#include "constructions/command_loop.h"
#include "constructions/command_prompts.h"
#include "constructions/line_plane_constructions.h"
#include "core/list.h"
#include "core/message_window.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/distance_question.h"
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
// Entries of the prompt tables.
constexpr size_t ConstructionPlane = 5, ParallelLine = 63;  // first table
constexpr size_t LineNotInPlane = 0, ParallelPlanePlane = 49;  // second table

// Any key or a miss starts the cycle over; Esc ends the command.
enum class Picked { Taken, Again, Esc };
// Meant for picks that gave no value: Taken would come out as Again, so callers test for Taken
// first.
CommandStep StepAfter(Picked picked) { return picked == Picked::Esc ? CommandStep::Stop : CommandStep::Again; }
// Esc is tested first, so it ends the command even when the same call also reported a hit.
Picked Outcome(bool taken, uint16_t key) {
    if (key == PickEscKey) return Picked::Esc;
    return taken && key == 0 ? Picked::Taken : Picked::Again;
}

// With crossings of edges offered as points of the line.
Picked PickLine(const std::string& prompt, Vector3& a, Vector3& b) {
    PointNode *p1 = nullptr, *p2 = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    PickSegmentWithSnap(prompt, p1, p2, edge, object, ok, key);
    // Both end points are needed; otherwise a and b keep their old values, and callers read them
    // only after Taken.
    const bool taken = ok && p1 && p2;
    if (taken) {
        a = p1->position;
        b = p2->position;
        displayServices().drawEdgeInAllViews(a, b, Highlighted, true);
    }
    return Outcome(taken, key);
}

Picked PickPlaneAt(const std::string& prompt, Plane& plane) {
    const PickedPlane picked = PickPlaneWithSnap(prompt);
    if (picked.ok) plane = picked.plane;
    return Outcome(picked.ok != 0, picked.key);
}

// In the current colour, width and group; the scene runs from the first.
CommandStep AppendSegments(const std::array<Segment3, 2>& segments) {
    const Preferences& p = prefs();
    // Holds the first non-null NewObjectFirstLine seen in the loop, because a later append may
    // move that field on; it is put back after the loop.
    Texte* first = nullptr;
    for (const Segment3& s : segments) {
        AppendSegmentObject(s.start, s.end, CurrentColourName(), p.ActiveGroup, p.CurrentLineWidth);
        if (!first) first = protocolComposition().NewObjectFirstLine;
    }
    protocolComposition().NewObjectFirstLine = first;
    model().UndoSnapshotPending = 1;
    return CommandStep::Appended;
}

// The corners are copied into new nodes, and their order in the patch becomes the order of the
// point list.
void AddPatch(const PlanePatch& patch) {
    PointNode *head = nullptr, *tail = nullptr;
    for (const Vector3& corner : patch.corners) {
        PointNode* node = NewNode<PointNode>();
        node->position = corner;
        Append(node, head, tail);
    }
    const Preferences& p = prefs();
    AddObjectFromTemplate("", "QXY", CurrentColourName(), true, head, tail, patch.inner, p.ActiveGroup,
                          p.CurrentLineWidth);
}

// Midway between the box limits on each axis: xMin -2 and xMax 6 give x = 2.
Vector3 ModelBoxCentre() {
    BoundingBox box;
    Extended diagonal = 0;
    GetModelBounds(box, diagonal);
    return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, (box.zMin + box.zMax) / 2};
}

CommandStep ParallelsStep() {
    const std::optional<Extended> distance = AskDistance();
    // No answer stops the whole command. The question belongs to the cycle, so each construction
    // can have its own distance.
    if (!distance) return CommandStep::Stop;
    Plane construction;
    Vector3 a, b;
    Picked step = PickPlaneAt(CommandPrompt(CommandPromptsA[ConstructionPlane]), construction);
    if (step == Picked::Taken) {
        // Edge snap is on for this one pick only. It is switched off and SnapEdge cleared before
        // the outcome is tested, so a miss or Esc cannot leave it on for later picks.
        pick().SnapToEdges = 1;
        step = PickLine(CommandPrompt(CommandPromptsA[ParallelLine]), a, b);
        pick().SnapToEdges = 0;
        pick().SnapEdge = nullptr;
    }
    if (step != Picked::Taken) return StepAfter(step);
    std::array<Segment3, 2> parallels;
    // On failure nothing has been appended yet, so the message is enough and the next cycle begins
    // again with the distance.
    if (!ParallelsAtDistance(a, b, construction, *distance, parallels)) {
        ShowMessageNear(CurrentText(CommandPromptsB[LineNotInPlane]), 0, MessageY);
        return CommandStep::Again;
    }
    return AppendSegments(parallels);
}

CommandStep ParallelPlanesStep() {
    const std::optional<Extended> distance = AskDistance();
    if (!distance) return CommandStep::Stop;
    Plane plane;
    const Picked step = PickPlaneAt(CommandPrompt(CommandPromptsB[ParallelPlanePlane]), plane);
    if (step != Picked::Taken) return StepAfter(step);
    // The centre is computed once, before the loop starts, so patches already added cannot shift
    // it for the next one.
    for (const PlanePatch& patch : ParallelPlanesAtDistance(ModelBoxCentre(), plane, *distance)) AddPatch(patch);
    model().UndoSnapshotPending = 1;
    ClearDisplayList();
    return CommandStep::Built;
}

}  // namespace

void CmdParallelAtDistance() { RunRepeatingCommand(ParallelsStep); }

void CmdParallelPlaneAtDistance() { RunRepeatingCommand(ParallelPlanesStep); }

}  // namespace kiv
