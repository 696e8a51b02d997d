/*
 * Rounds polygon corners one after another until a pick yields nothing. RoundPolygonCorner drives
 * the loop: the preset object and point, for the first round alone, or PickCorner give a
 * PickedCorner. RoundPickedCorner looks up the matching PolygonCorner, asks for a radius and hands
 * both to RoundCornerKeepingModel, which puts the undo handling around the change. The corner
 * filter in the preferences is set by PickCorner and taken back after the loop, so it stays on
 * between rounds.
 */
#include "commands/polygon_corner_command.h"

#include <optional>
#include <string>

#include "commands/command_framework.h"
#include "core/failure_message.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "dialogs/radius_question.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "kernel/polygon_corners.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr int LockedMessage = 77;
constexpr size_t CancelSuffix = 10;  // ", cancel <esc>"
constexpr uint8_t Highlighted = 2;

constexpr TextPair CornerPrompt{"round off a corner: select a corner", "Ecke abrunden: wähle Punkt"};
constexpr TextPair NotPossibleText{"round off selected corner not possible", "gewählte Ecke abrunden nicht möglich"};
constexpr TextPair CollinearText{"LINES are (nearly) identical.", "GERADEN sind (fast) identisch."};

bool Closing() { return pick().MainWindowClosing != 0; }

void ShowModal(const TextPair& text) { ui().showMessage(MessageRequest{CurrentText(text)}); }

// A vertex that the corner filter passed over on a solid, a single segment or
// a grid is told apart from a plain miss; point markers stay quiet.
bool MissedOnUnroundable(const Objektdaten* object) {
    // A click that found no object counts as a plain miss.
    if (!object) return false;
    // The first definition line is searched in upper case, so "raster" and "Raster" match as well.
    return object->convex || object->modelled || object->edgeCount == 1 ||
           (object->firstLine && UpperCase(object->firstLine->line).find("RASTER") != std::string::npos);
}

struct PickedCorner {
    Objektdaten* object = nullptr;
    Vector3 point;
};

// Nothing on Esc.
std::optional<PickedCorner> PickCorner() {
    prefs().PickPolygonCornersOnly = 1;
    BeginPickMode();
    const std::string prompt = CurrentText(CornerPrompt) + CurrentText(PromptTexts[CancelSuffix]);
    for (;;) {
        PointNode* vertex = nullptr;
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        PickPoint(prompt, vertex, ok, object, key);
        // A closing main window leaves at once without EndPickMode; the empty result ends the
        // caller's loop, which then skips its redraw too.
        if (Closing()) return std::nullopt;
        if (key == PickEscKey) break;
        if (ok && vertex && object) {
            // A negative group number means locked: the user is told and picks again, with the
            // pick mode still on.
            if (object->group < 0) {
                ShowNumberedMessageNear(LockedMessage, 0, 0);
                continue;
            }
            EndPickMode();
            return PickedCorner{object, vertex->position};
        }
        // Key 0 means the pick ended with a click; after other keys the prompt simply comes again.
        if (key == 0 && MissedOnUnroundable(object)) ShowModal(NotPossibleText);
    }
    EndPickMode();
    return std::nullopt;
}

void HighlightCornerEdges(const PolygonCorner& corner) {
    displayServices().drawEdgeInAllViews(corner.farFirst, corner.point, Highlighted, true);
    displayServices().drawEdgeInAllViews(corner.farLast, corner.point, Highlighted, true);
}

// The corner rounded with the radius the user enters, or left as it was.
void RoundPickedCorner(const PickedCorner& picked) {
    // PickCorner already turns locked objects away, but a preset object reaches this point
    // unchecked.
    if (picked.object->group < 0) {
        ShowNumberedMessageNear(LockedMessage, 0, 0);
        return;
    }
    PolygonCorner corner;
    const CornerRefusal refusal = FindPolygonCorner(picked.object, picked.point, corner);
    if (refusal == CornerRefusal::NotPossible) {
        ShowModal(NotPossibleText);
        return;
    }
    // From here on the two edges are drawn highlighted, so every way out below redraws the scene.
    // A collinear corner is highlighted too, which shows the user the lines the message is about.
    HighlightCornerEdges(corner);
    if (refusal == CornerRefusal::Collinear) {
        ShowModal(CollinearText);
        EndPickAndRedraw();
        return;
    }
    const std::optional<Extended> radius =
        AskRoundingRadius(corner.maxRadius, FormatFixed(5, 2, DefaultCornerRadius(corner)));
    // No radius means the question was left without an answer; the corner stays and the loop goes
    // on with the next pick.
    if (!radius) {
        EndPickAndRedraw();
        return;
    }
    if (const Status rounded = RoundCornerKeepingModel(corner, *radius); !rounded) {
        ShowFailureNear(rounded.failure(), 0, 0);
        EndPickAndRedraw();
        return;
    }
    ClearDisplayList();
    RegenerateScene(nullptr);
}

}  // namespace

Status RoundCornerKeepingModel(const PolygonCorner& corner, Extended radius) {
    ModelState& m = model();
    // The snapshot is taken before the change, and only for a radius that fits, so a radius
    // outside the corner's range does not cause one.
    if (!m.CurrentSnapshot && RadiusFitsCorner(corner, radius)) SaveUndoSnapshot();
    const Status rounded = RoundCornerWithRadius(corner, radius, TellAtOnce);
    // Only a missing result leads back to the snapshot; other failures are passed on without a
    // restore.
    if (!rounded && rounded.failure().fault == Fault::NoResult) {
        m.UndoSnapshotPending = 0;
        RestoreSnapshot(m.CurrentSnapshot);
    }
    return rounded;
}

void RoundPolygonCorner() {
    PickState& p = pick();
    // All three are needed: the preference, the object and the point.
    bool preset = prefs().SelectionPreset && p.PickedObject && p.PickedPoint;
    for (;;) {
        std::optional<PickedCorner> picked;
        if (preset) picked = PickedCorner{p.PickedObject, p.PickedPoint->position};
        else picked = PickCorner();
        // Cleared after its first use; otherwise the same corner would be offered in every round
        // and the loop would not reach a pick.
        preset = false;
        if (!picked) break;
        RoundPickedCorner(*picked);
    }
    // Reset before the check for closing, so the filter is off on both ways out.
    prefs().PickPolygonCornersOnly = 0;
    if (Closing()) return;
    SetStatusText(ModelStatusText());
    RegenerateScene(nullptr);
}

}  // namespace kiv
