/*
 * Sorts and cleans one curve object, stores the result and offers a face when it is closed and
 * plane. CmdSortAndCleanPolygon takes the preset object or one from PickedCurve, converts it to a
 * stored object, sorts it and converts it once more after the possible face. The same object
 * pointer goes through all these steps and is tested again after the sorting.
 */
#include "commands/sort_polygon_command.h"

#include <algorithm>

#include "commands/attribute_commands.h"
#include "commands/command_framework.h"
#include "commands/command_prompts.h"
#include "commands/curve_sorting.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "geometry/curve_chains.h"
#include "kernel/object_registration.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace {

constexpr size_t SortPrompt = 51;
constexpr int InvalidObject = 77, FaceQuestion = 250;
constexpr int BelowClick = 55;
constexpr size_t SelectObject = 6, CancelSuffix = 10;

void ShowBesideClick(int message) {
    // Local copies, since the conversion to screen coordinates changes them in place.
    int32_t x = pick().LastClick.x, y = pick().LastClick.y;
    ui().drawingPixelOnScreen(x, y);
    // Keeps x at 1 or more and goes below the click: (-20, 300) becomes (1, 355).
    ShowNumberedMessageNear(message, std::max(x, 1), y + BelowClick);
}

// Null after Esc or when the main window closes.
Objektdaten* PickedCurve() {
    const std::string prompt = CurrentText(CommandPromptsB[SortPrompt]) + CurrentText(PromptTexts[SelectObject]) +
                               CurrentText(PromptTexts[CancelSuffix]);
    BeginPickMode();
    Objektdaten* object = nullptr;
    for (;;) {
        uint8_t ok = 0;
        uint16_t key = 0;
        PickObject(false, prompt, object, ok, key);
        // Returns without EndPickMode; the command then stops without a redraw as well.
        if (pick().MainWindowClosing) return nullptr;
        if (key == PickEscKey) break;
        if (ok && object) break;
        // Only a click is answered with the message; a key just leads to the next round.
        if (key == 0) ShowBesideClick(InvalidObject);
    }
    EndPickMode();
    return object;
}

bool IsClosedPlaneWithoutFace(const Objektdaten* object, Plane& plane) {
    // A closed line has as many edges as points: four points with four edges are closed, with
    // three edges open.
    if (object->edgeCount != object->pointCount || object->faceCount != 0) return false;
    // Starts as failed, so the plane counts only when the calculation has reported 0.
    int32_t failed = 1;
    PlaneOfPointList({object->firstPoint, object->lastPoint}, plane, failed);
    return failed == 0;
}

// The face takes the object's colour; the object keeps its shape under a new name.
void GiveFace(Objektdaten* object, const Plane& plane) {
    AddPolygonFace(object, plane);
    // Comes after the face has been added, so that the colour reaches the face as well.
    SetObjectColour(object, object->colourName);
    // The new name has to be in the current line before the object is saved.
    protocolComposition().CurrentLine = TempObjectName(NewTempNumber());
    SaveObjectAsDatFile(object);
}

}  // namespace

void CmdSortAndCleanPolygon() {
    Objektdaten* object = nullptr;
    if (prefs().SelectionPreset && pick().PickedObject) {
        object = pick().PickedObject;
    } else {
        object = PickedCurve();
        if (pick().MainWindowClosing) return;
    }
    if (object) {
        ConvertToStoredObjectShown(1, object);
        const bool sorted = SortAndCleanPolygonObject(object);
        // Freed whether the sorting succeeded or not.
        FreePointList(model().MarkedSegmentsHead, model().MarkedSegmentsTail);
        Plane plane;
        if (sorted && object) {
            // The plane test stands first: it fills the plane GiveFace needs and keeps the
            // question away from curves that cannot have a face.
            if (IsClosedPlaneWithoutFace(object, plane) && ConfirmYesNo(MessageText(FaceQuestion)) == ConfirmYes)
                GiveFace(object, plane);
            // Stores the sorted shape, also when no face was wanted.
            ConvertToStoredObjectShown(1, object);
            ClearDisplayList();
            RegenerateScene(nullptr);
        }
    }
    // Reached after Esc and after a failed sorting too; only a main window closing during the pick
    // bypasses it.
    EndPickAndRedraw();
}

}  // namespace kiv
