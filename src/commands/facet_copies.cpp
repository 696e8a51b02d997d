/*
 * Runs two commands on faces picked in the drawing, both through PickFace. Copying builds a new
 * figure from each valid pick at once and asks for an undo snapshot. Colouring changes the faces
 * in place until Esc; then StoreTellingLosses stores the recoloured objects and
 * RebuildWholeProtocol runs the protocol afresh. Both leave the objects of locked groups alone.
 */
#include "commands/facet_copies.h"

#include <string>

#include "commands/command_loop.h"
#include "commands/object_fading.h"
#include "core/failure_message.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "display/regenerate.h"
#include "kernel/face_colours.h"
#include "kernel/polyline_objects.h"
#include "picking/pick_wait.h"
#include "picking/plane_picker.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/wait_cursor.h"
#include "protocol/object_store.h"

namespace kiv {

namespace {

constexpr int InvalidPlaneMessage = 78;
constexpr size_t LineOrPointEnding = 4, SelectPlaneEnding = 5, CancelEnding = 10;
constexpr TextPair CopyTitle = {" Copy facet of an object: ", " Seitenfläche duplizieren: "};
constexpr TextPair ColourTitle = {" Change color of FACET: ", " FLÄCHENFARBE ÄNDERN: "};

std::string FacePrompt(const TextPair& title) {
    return CurrentText(title) + CurrentText(PromptTexts[SelectPlaneEnding]) +
           CurrentText(PromptTexts[LineOrPointEnding]) + CurrentText(PromptTexts[CancelEnding]);
}

// The defaults stand for no hit.
struct FacePick {
    Objektdaten* object = nullptr;
    FaceNode* face = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
};

FacePick PickFace(const std::string& prompt) {
    FacePick pick;
    Vector3 normal;
    Plane plane;
    EdgeUseNode* edgeUse = nullptr;
    PickPlane(prompt, pick.ok, normal, plane, pick.object, pick.face, edgeUse, pick.key);
    return pick;
}

// Locked groups have negative numbers; their objects are left alone.
bool Unlocked(const FacePick& pick) { return !pick.object || pick.object->group >= 0; }

// The ok flag alone is not enough: callers dereference both the object and the face.
bool HasFace(const FacePick& pick) { return pick.ok && pick.object && pick.face; }

CommandStep CopyOneFace(const std::string& prompt) {
    const FacePick picked = PickFace(prompt);
    if (picked.key == PickEscKey) {
        // Esc withdraws the snapshot request that the last copy may have left pending.
        model().UndoSnapshotPending = 0;
        FreeMarkedSegments();
        return CommandStep::Stop;
    }
    // A locked object is passed over without a message. A pick without an object counts as
    // unlocked and so reaches the invalid-pick answer below.
    if (!Unlocked(picked)) return CommandStep::Again;
    if (!HasFace(picked)) return AfterInvalidPick(picked.key, InvalidPlaneMessage);
    const Objektdaten& object = *picked.object;
    // Line width and group come from the source object, the colour from the face itself.
    FaceToObject(object.lineWidth, GroupName(object.group), *picked.face);
    model().UndoSnapshotPending = 1;
    return CommandStep::Built;
}

void ColourPickedFace(const FacePick& picked, int32_t rgb) {
    SetWaitCursor(HourglassCursor);
    ColourObjectFace(picked.object, picked.face, rgb);
    // Shading is requested for this one redraw and switched off right after it, so later redraws
    // do not inherit it.
    regenerate().ShadingRequested = 1;
    RegenerateScene(nullptr);
    regenerate().ShadingRequested = 0;
    model().ProjectModified = 1;
    BeginPickMode();
    SetWaitCursor(ArrowCursor);
}

// Picks faces until Esc; false when the main window closes meanwhile.
bool ColourPickedFaces(int32_t rgb) {
    const std::string prompt = FacePrompt(ColourTitle);
    for (;;) {
        const FacePick picked = PickFace(prompt);
        // Tested before the key, so a closing window ends the command without storing or
        // rebuilding.
        if (pick().MainWindowClosing) return false;
        if (picked.key == PickEscKey) return true;
        if (Unlocked(picked)) {
            if (HasFace(picked)) ColourPickedFace(picked, rgb);
            else ShowNumberedMessageNear(InvalidPlaneMessage, 0, 0);
        }
        // The marks go after every pick, whether it coloured a face, missed or met a locked
        // object.
        FreeMarkedSegments();
    }
}

void EndColouring() {
    pick().FaceColouringActive = 0;
    EndPickMode();
    regenerate().ShadingRequested = 0;
}

}  // namespace

void RebuildWholeProtocol(bool changed) {
    ModelState& m = model();
    displayServices().clearDrawingImage();
    if (m.HiddenObjectCount > 0) ShowAllObjects();
    ClearModel();
    // The Esc that ended the picking must not linger as the last key during the run.
    m.LastKey = 0;
    // The run records the one undo step, and only for a change.
    m.UndoSnapshotPending = changed ? 1 : 0;
    RegenerateScene(m.ProtocolHead);
    m.ProjectModified = 1;
    regenerate().ProtocolEditorModified = 0;
}

int StoreTellingLosses() {
    const RecolouredStore store = StoreRecolouredObjects(TellAtOnce);
    if (!store.lost) ShowFailureNear(store.lost.failure(), 0, 0);
    // The count is returned even after a loss, so the objects that could be stored still count as
    // a change.
    return store.stored;
}

void CopyFacesCommand() {
    const std::string prompt = FacePrompt(CopyTitle);
    RunRepeatingCommand([&] { return CopyOneFace(prompt); });
}

void ColourFacesCommand(int32_t colourIndex) {
    const auto& colours = prefs().ColourValues;
    // Valid indices run from 0 to the table size less one; others end the command before pick mode
    // starts.
    if (colourIndex < 0 || colourIndex >= static_cast<int32_t>(colours.size())) return;
    BeginPickMode();
    pick().FaceColouringActive = 1;
    if (!ColourPickedFaces(colours[static_cast<size_t>(colourIndex)])) return;
    SetStatusText(ModelStatusText());
    EndColouring();
    // Storing has to come before the rebuild, which empties the model and builds it from the
    // protocol: a colour not stored by then would be gone.
    const int stored = StoreTellingLosses();
    EndColouring();
    RebuildWholeProtocol(stored > 0);
}

}  // namespace kiv
