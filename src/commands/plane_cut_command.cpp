/*
 * Reads a plane from the dialog's texts and cuts the selected object with it. RunPlaneCut is a
 * chain of checks, each of which returns early with its own PlaneCutStep; PlaneOfEntries makes the
 * first two and supplies the plane. Once beforeCut has been called there is no early return: a cut
 * that fails still runs through Finish and gets its cursor back.
 */
#include "commands/plane_cut_command.h"

#include <vector>

#include "commands/boolean_commands.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "dialogs/form_services.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "kernel/plane_cut_routines.h"
#include "picking/pick_wait.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/wait_cursor.h"

namespace kiv {

namespace {

// Index 1 is the German text, used when CurrentLanguage is 1; any other language value takes index
// 0.
const char* const MissText[2] = {"The selected plane does not\rcut the selected object.",
                                 "Die gewählte Ebene schneidet\rnicht das gewählte Objekt."};
const char* const NoSectionEdgesText[2] = {"No edges in cutting plane!", "Keine Schnittkanten!"};

// The numbers 1 to 4 come back as the edit to focus. For coordinate planes a, b and c are not
// flagged, since EditTextsOfKind fills them; d is flagged for each kind.
std::vector<FormField> PlaneFields(const PlaneCutEntries& e) {
    const bool typed = e.kind == CutPlaneAny;
    return {{1, e.a, typed}, {2, e.b, typed}, {3, e.c, typed}, {4, e.d, true}};
}

// The highlight comes after the regeneration so that it lies on the new picture. Either part may
// be null and is then skipped.
void Finish(const PlaneCutResult& parts, bool solid) {
    ClearSelection();
    ResetPickState();
    ClearDisplayList();
    RegenerateScene(nullptr);
    if (!solid) return;
    for (Objektdaten* part : {parts.negativePart, parts.positivePart})
        if (part) displayServices().highlightObject(part);
}

}  // namespace

PlaneEditTexts EditTextsOfKind(int kind) {
    switch (kind) {
        case CutPlaneXY: return {"0", "0", "1", "?", false};
        case CutPlaneYZ: return {"1", "0", "0", "?", false};
        case CutPlaneZX: return {"0", "1", "0", "?", false};
        default: return {"?", "?", "?", "?", true};
    }
}

bool PlaneOfEntries(PlaneCutEntries& e, Plane& plane, PlaneCutOutcome& outcome) {
    if (const int empty = FirstEmptyEdit(PlaneFields(e)); empty > 0) {
        outcome.step = PlaneCutStep::EmptyEdit;
        outcome.edit = empty;
        return false;
    }
    const PlaneEditsResult read = ReadPlaneEdits(e.a, e.b, e.c, e.d, plane);
    if (read.fault != PlaneEditFault::None) {
        outcome.step = PlaneCutStep::BadPlane;
        // A NoPlane fault belongs to no single edit, so the focus goes to a; the other faults
        // carry the edit number as their value.
        outcome.edit = read.fault == PlaneEditFault::NoPlane ? 1 : static_cast<int>(read.fault);
        outcome.message = read.errorText;
        return false;
    }
    const BKSliste* system = model().ActiveUserSystem;
    // Only d survives here: the normal read from a, b and c gives way to one taken from the user
    // system.
    if (system && !e.worldSystem && e.kind != CutPlaneAny) plane = UserSystemCoordinatePlane(e.kind, plane.d, *system);
    return true;
}

PlaneCutOutcome RunPlaneCut(PlaneCutEntries& e) {
    PlaneCutOutcome outcome;
    Plane plane;
    if (!PlaneOfEntries(e, plane, outcome)) return outcome;
    ModelState& m = model();
    // Just the first selected object is cut; further selection entries are ignored.
    Objektdaten* object = m.SelectionHead ? m.SelectionHead->object : nullptr;
    if (!object) {
        outcome.step = PlaneCutStep::NoObject;
        return outcome;
    }
    if (!PlaneSplitsObject(plane, object)) {
        outcome.step = PlaneCutStep::PlaneMisses;
        outcome.message = MissText[prefs().CurrentLanguage == 1 ? 1 : 0];
        return outcome;
    }
    // Asked before the cut, while the object is still whole; the answer is needed afterwards for
    // the highlight.
    const bool solid = CutAsSolid(object);
    if (e.beforeCut) e.beforeCut();
    SetWaitCursor(HourglassCursor);
    SetStatusText(prefs().CurrentLanguage == 1 ? "TRENNEN..." : "CUTTING...");
    RunControl control;
    control.stepBegun = [](int) { BusyDelay(); };
    if (!CutObjectByPlane(object, plane, e.options, outcome.parts, BooleanWindowCalls(false), control)) {
        outcome.step = PlaneCutStep::Failed;
        model().ErrorCode = outcome.parts.failureCode;
    }
    if (outcome.parts.noSectionEdges)
        ShowMessageNear(NoSectionEdgesText[prefs().CurrentLanguage == 1 ? 1 : 0], 0, 0);
    Finish(outcome.parts, solid && outcome.step == PlaneCutStep::Done);
    SetWaitCursor(ArrowCursor);
    return outcome;
}

}  // namespace kiv
