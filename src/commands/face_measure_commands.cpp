/*
 * Shows the data of picked faces and objects in a message beside the click. The picking commands
 * repeat a step that stops on Esc, goes on after a text was shown, and leaves invalid picks to
 * AfterInvalidPick. While a text is computed the status line says so, and its former text is put
 * back afterwards. A static flag links the message's close handler to the running object command,
 * so that closing a message after the command has ended redraws nothing.
 */
#include "commands/face_measure_commands.h"

#include <algorithm>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "commands/face_info_texts.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/view_redraw.h"
#include "display/view_state.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "picking/plane_picker.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr size_t FacePrompt = 27, EvaluatePrompt = 30;
constexpr size_t SelectObjectEnding = 6, CancelEnding = 10, DataComputing = 21;
constexpr int NoFaceMessage = 78, NoObjectMessage = 77;
constexpr int32_t BelowClick = 15, BelowObjectClick = 55;

// The screen position of a pixel of the drawing area, dy pixels lower.
void ShowAtPixel(const std::string& text, int32_t x, int32_t y, int32_t dy) {
    // Both coordinates are converted in place, so dy is added in screen pixels.
    ui().drawingPixelOnScreen(x, y);
    // A click left of the screen's edge is moved in: x = -8 becomes 1. The height is not limited.
    ShowMessageNear(text, std::max(x, 1), y + dy);
}

// The window breaks lines at "\n" only, as every message of the catalogue has them.
std::string WithNewlines(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// The status line tells of the work while it lasts, and what it told before once it has ended.
void ShowObjectInformation(Objektdaten* object, int32_t x, int32_t y, int32_t dy) {
    const std::string kept = GetStatusText();
    SetStatusText(CurrentText(PromptTexts[DataComputing]));
    const std::string text = WithNewlines(ObjectInformationText(object));
    SetStatusText(kept);
    ShowAtPixel(text, x, y, dy);
}

// Set while the object information waits for the next object to show.
bool& InformationAwaitsObjects() {
    // Static because the close handler can run after the command has returned and so must not
    // refer to its locals.
    static bool awaits = false;
    return awaits;
}

// The object shown before loses its highlight; closing the message while the
// next object is awaited takes this one's away as well.
void ShowPickedObjectInformation(Objektdaten* object) {
    // The redraw has to come first; after the highlight it would wipe the new mark as well.
    RedrawWithoutMarks();
    displayServices().highlightObject(object);
    ShowObjectInformation(object, pick().LastClick.x, pick().LastClick.y, BelowObjectClick);
    ui().whenMessageClosed([] {
        if (InformationAwaitsObjects() && pick().PickActive) RedrawWithoutMarks();
    });
}

// Only addresses are compared, so a picked object deleted in the meantime is not read through its
// old pointer, and null gives false.
bool InModel(const Objektdaten* object) {
    for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
        if (o == object) return true;
    return false;
}

}  // namespace

void CmdMeasureFace() {
    RunRepeatingCommand([] {
        uint8_t ok = 0;
        uint16_t key = 0;
        Vector3 normal;
        Plane plane;
        Objektdaten* object = nullptr;
        FaceNode* face = nullptr;
        EdgeUseNode* use = nullptr;
        PickPlane(CommandPrompt(CommandPromptsA[FacePrompt]), ok, normal, plane, object, face, use, key);
        // Esc is tested before the hit, so cancelling brings no message.
        if (key == PickEscKey) return CommandStep::Stop;
        if (!ok || !face || !object) return AfterInvalidPick(key, NoFaceMessage);
        const std::string kept = GetStatusText();
        SetStatusText(CurrentText(PromptTexts[DataComputing]));
        // Without an edge use there is no point for the user system's equation, and the world text
        // stands alone.
        const EdgeNode* edge = use ? use->edge : nullptr;
        std::string text = "$", world;
        if (model().ActiveUserSystem && edge) {
            FaceInfoTextInUserSystem(object, edge, face, world);
            text += world + "\n";
        }
        // The world text is made last, so its angles replace those of the user system as the
        // values kept for copying.
        FaceInfoText(object, edge, face, world);
        SetStatusText(kept);
        ShowAtPixel(text + world, pick().LastClick.x, pick().LastClick.y, BelowClick);
        return CommandStep::Again;
    });
    ResetPickState();
}

void CmdShowObjectInformation() {
    ModelState& m = model();
    // With exactly one visible object there is nothing to choose: its data appear at the middle of
    // the drawing area, without a pick and without an offset.
    if (m.ObjectCount - m.HiddenObjectCount == 1) {
        Objektdaten* only = FirstObjectWithState(1, {m.ObjectListHead, m.ObjectListTail});
        if (only) ShowObjectInformation(only, view().DeviceWidth / 2, view().DeviceHeight / 2, 0);
        return;
    }
    const std::string prompt = CurrentText(CommandPromptsA[EvaluatePrompt]) +
                               CurrentText(PromptTexts[SelectObjectEnding]) + CurrentText(PromptTexts[CancelEnding]);
    InformationAwaitsObjects() = true;
    RunRepeatingCommand([&prompt] {
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        PickObject(false, prompt, object, ok, key);
        if (key == PickEscKey) return CommandStep::Stop;
        // Message 77 is meant for a click that hit nothing; when a key ended the pick, 0 is passed
        // instead.
        if (!object) return AfterInvalidPick(key, key == 0 ? NoObjectMessage : 0);
        ShowPickedObjectInformation(object);
        return CommandStep::Again;
    });
    // From here on, closing the last message leaves the drawing alone.
    InformationAwaitsObjects() = false;
    ClearSelection();
}

void CmdShowPickedObjectInformation(int32_t x, int32_t y) {
    PickState& p = pick();
    // The object was picked when the menu opened, so it is looked up in the model again before
    // use.
    if (InModel(p.PickedObject)) ShowObjectInformation(p.PickedObject, x, y, BelowObjectClick);
    if (prefs().SelectionPreset) ResetPickState();
}

}  // namespace kiv
