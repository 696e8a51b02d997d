/*
 * Turns picker results into the three outcomes of Picked and hands computed constructions on to
 * the model. Each pick runs its picker once and lets PickOutcome judge the success flag together
 * with the key. Segments are appended for a run that follows, plane patches are built at once, and
 * both mark an undo snapshot as pending.
 */
#include "commands/construction_picks.h"

#include "commands/command_framework.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/display_list.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {
constexpr uint8_t Highlighted = 2;
}  // namespace

// Esc wins even over a position that was taken, and any other key turns a taken position into
// Again.
Picked PickOutcome(bool taken, uint16_t key) {
    if (key == PickEscKey) return Picked::Esc;
    return taken && key == 0 ? Picked::Taken : Picked::Again;
}

// Taken also maps to Again, so callers deal with a successful pick before they ask for the step.
CommandStep StepAfter(Picked picked) { return picked == Picked::Esc ? CommandStep::Stop : CommandStep::Again; }

Picked PickPointAt(const std::string& prompt, Vector3& point) {
    uint16_t key = 0;
    const bool taken = PickConstructionPosition(prompt, point, key);
    return PickOutcome(taken, key);
}

Picked PickLineAt(const std::string& prompt, bool snap, ConstructionLine& line) {
    PointNode *p1 = nullptr, *p2 = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    if (snap || prefs().ExtendedSnap) PickSegmentWithSnap(prompt, p1, p2, edge, object, ok, key);
    else PickSegment(prompt, p1, p2, edge, object, ok, key);
    // The line is filled in and highlighted even if a key then makes the outcome Again, so callers
    // must go by the outcome and not by the line.
    const bool taken = ok && p1 && p2;
    if (taken) {
        line = {p1->position, p2->position};
        displayServices().drawEdgeInAllViews(line.a, line.b, Highlighted, true);
    }
    return PickOutcome(taken, key);
}

Picked PickPlaneAt(const std::string& prompt, Plane& plane) {
    const PickedPlane picked = PickPlaneWithSnap(prompt);
    if (picked.ok) plane = picked.plane;
    return PickOutcome(picked.ok != 0, picked.key);
}

CommandStep AppendConstructionSegments(const std::vector<Segment3>& segments) {
    const Preferences& p = prefs();
    Texte* first = nullptr;
    for (const Segment3& s : segments) {
        AppendSegmentObject(s.start, s.end, CurrentColourName(), p.ActiveGroup, p.CurrentLineWidth);
        if (!first) first = protocolComposition().NewObjectFirstLine;
    }
    // Each append moves this to its own object; putting the first back makes the run cover all
    // segments.
    protocolComposition().NewObjectFirstLine = first;
    model().UndoSnapshotPending = 1;
    return CommandStep::Appended;
}

void AddConstructionObject(const std::string& templateName, const std::vector<Vector3>& vertices,
                           const Vector3& inner) {
    PointNode *head = nullptr, *tail = nullptr;
    // The nodes are made anew for each object and keep the order of the vertices. They are handed
    // over with the template and not freed here.
    for (const Vector3& v : vertices) {
        PointNode* node = NewNode<PointNode>();
        node->position = v;
        Append(node, head, tail);
    }
    const Preferences& p = prefs();
    AddObjectFromTemplate("", templateName, CurrentColourName(), true, head, tail, inner, p.ActiveGroup,
                          p.CurrentLineWidth);
}

CommandStep AddPlanePatches(const std::vector<PlanePatch>& patches) {
    for (const PlanePatch& patch : patches)
        AddConstructionObject("QXY", {patch.corners.begin(), patch.corners.end()}, patch.inner);
    // Set once after the last patch, so the whole set shares one pending snapshot.
    model().UndoSnapshotPending = 1;
    ClearDisplayList();
    return CommandStep::Built;
}

}  // namespace kiv
