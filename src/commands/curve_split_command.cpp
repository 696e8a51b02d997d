/*
 * Gathers the input for splitting an object along a curve and runs the split in the window. The
 * picking functions work through global preferences and finish the picking on success and cancel
 * alike. The run gets its pauses and its warning through a callback, then reports the outcome and
 * redraws the scene whatever happened.
 */
#include "commands/curve_split_command.h"

#include "commands/boolean_commands.h"
#include "commands/command_framework.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/user_systems.h"
#include "dialogs/curve_split_dialog.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "geometry/solid_predicates.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/message_window.h"
#include "platform/ui.h"

namespace kiv {

namespace {

const std::string& InLanguage(const Caption& c) { return c.in(prefs().CurrentLanguage); }

// Both preferences are on for this single pick and are cleared before returning, so later picks
// see neither. A miss and any key give nil; key tells the caller which it was.
Objektdaten* PickCurveOnce(uint16_t& key) {
    Preferences& p = prefs();
    p.Pick2DOnly = 1;
    p.NegativeGroupsPickable = 1;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    PickObject(false, InLanguage(curveSplitCaptions().guidePrompt), object, ok, key);
    p.Pick2DOnly = 0;
    p.NegativeGroupsPickable = 0;
    return ok && key == 0 ? object : nullptr;
}

}  // namespace

Objektdaten* PickSplitGuideCurve(const std::function<void()>& refused) {
    BeginPickMode();
    Objektdaten* guide = nullptr;
    for (;;) {
        uint16_t key = 0;
        Objektdaten* object = PickCurveOnce(key);
        // Esc is tested first, so that cancelling is not reported as a refused pick.
        if (key == PickEscKey) break;
        if (object && IsGuideCurve(*object)) {
            guide = object;
            break;
        }
        if (refused) refused();
    }
    EndPickMode();
    return guide;
}

bool PickSplitPlaneNormal(bool extendedSnap, bool world, Vector3& direction) {
    Preferences& p = prefs();
    const uint8_t before = p.ExtendedSnap;
    p.ExtendedSnap = extendedSnap ? 1 : 0;
    const PickedPlane picked = PickPlaneWithSnap(InLanguage(curveSplitCaptions().planePrompt));
    if (extendedSnap) p.ExtendedSnap = before;  // unticked, the option stays off
    const bool taken = picked.ok && (picked.key == 0 || picked.key == PickEnterKey);
    if (taken) {
        Vector3 n = Unit(picked.plane.normal);
        SnapToZeroOrUnit(n.x);
        SnapToZeroOrUnit(n.y);
        SnapToZeroOrUnit(n.z);
        direction = n;
        // n keeps the world normal as the source, and direction is written only when a plane was
        // taken.
        if (!world && model().ActiveUserSystem) WorldToUserVector(n, direction);
    }
    EndPickAndRedraw();
    return taken;
}

RunControl CurveSplitWindowControl(const Objektdaten* object, bool pauses) {
    RunControl control;
    // Captured by value, since the callback runs after this function has returned; the object must
    // stay alive until the split has passed its steps.
    control.stepBegun = [object, pauses](int step) {
        if (step != CurveSplitSolidRuns) {
            if (pauses) BusyDelay();
        } else if (IsNonStandardSolid(object)) {
            ui().showMessage(MessageRequest{MessageText(300)});
        }
    };
    return control;
}

CurveSplitOutcome RunCurveSplitCommand(const CurveSplitRequest& request, CurveSplitParts& parts) {
    SetStatusText(InLanguage(curveSplitCaptions().cutting));
    const CurveSplitOutcome outcome =
        SplitObjectAlongCurve(request, parts, BooleanWindowCalls(false), CurveSplitWindowControl(request.object, true));
    // A zero code leaves an earlier ErrorCode in place.
    if (parts.failureCode) model().ErrorCode = parts.failureCode;
    SetStatusText("");
    switch (outcome) {
        case CurveSplitOutcome::NotCut: ShowMessageNear(CurveSplitNotCutText(), 0, 0); break;
        case CurveSplitOutcome::GuideParallel: ShowNumberedMessageNear(259, 0, 0); break;
        case CurveSplitOutcome::NoObject: ShowNumberedMessageNear(77, 0, 0); break;
        // The remaining outcomes bring no message, but the redraw below still runs.
        default: break;
    }
    ClearDisplayList();
    RegenerateScene(nullptr);
    return outcome;
}

}  // namespace kiv
