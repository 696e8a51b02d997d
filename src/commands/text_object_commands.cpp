/*
 * Fades out, deletes or shows again the text objects of the model. Fading out and deleting share
 * RunTextCommand, which acts on the text a popup was opened on, or else lets the user pick texts
 * and acts when Enter ends the picking. The chosen texts are passed on through the model's
 * selection list, which is emptied before and after, and the scene is regenerated at the end.
 */
#include "commands/text_object_commands.h"

#include <cstdint>

#include "commands/object_fading.h"
#include "commands/text_object_deletion.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/status_texts.h"
#include "core/text_object_flags.h"
#include "display/regenerate.h"
#include "picking/pick_wait.h"
#include "picking/text_object_pick.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr size_t AllOrSomeTextsEnding = 13;
constexpr size_t FadeOutTextsPrompt = 14;
constexpr size_t DeleteTextsPrompt = 15;

enum class TextAction { FadeOut, Delete };

void FreeSelection() { FreeList(model().SelectionHead, model().SelectionTail); }

// Null when the picked object is missing or is not a text; RunTextCommand then turns to picking.
Objektdaten* PoppedUpText() {
    Objektdaten* object = pick().PickedObject;
    return object && object->textData ? object : nullptr;
}

void Act(TextAction action) {
    if (action == TextAction::Delete) {
        DeleteTextObjects();
        // Brings the flags into line with the texts left after the deletion.
        UpdateTextObjectFlags();
    } else {
        FadeTextObjects(FadeOutTexts);
    }
}

// Picks texts until a key ends the choice; the key that did.
uint16_t PickTexts(TextAction action) {
    ModelState& m = model();
    const size_t prompt = action == TextAction::Delete ? DeleteTextsPrompt : FadeOutTextsPrompt;
    SetStatusText(CurrentText(PromptTexts[prompt]) + CurrentText(PromptTexts[AllOrSomeTextsEnding]));
    BeginPickMode();
    uint16_t key = 0;
    do {
        Objektdaten* object = nullptr;
        // A text clicked twice is entered once.
        if (PickTextObject(object, key) && !SelectionListContains(object, {m.SelectionHead, m.SelectionTail}))
            AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
    } while (key != PickEnterKey && key != PickEscKey && !pick().MainWindowClosing);
    EndPickMode();
    return key;
}

void RunTextCommand(TextAction action, bool allTexts) {
    ModelState& m = model();
    const std::string saved = GetStatusText();
    FreeSelection();
    if (Objektdaten* object = PoppedUpText()) {
        // With allTexts the list is left empty when the action runs.
        if (!allTexts) AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
        Act(action);
        ResetPickState();
    } else {
        // Esc, or a closing main window without Enter, leaves the texts as they are.
        if (PickTexts(action) == PickEnterKey) Act(action);
        if (action == TextAction::Delete) ResetPickState();
        else FreeSelection();
        // The picking replaced the status text with its prompt, so it is restored here; the popup
        // path does not change it.
        SetStatusText(saved);
    }
    FreeSelection();
    RegenerateScene(nullptr);
}

}  // namespace

void FadeOutTextObjectsCommand(bool allTexts) { RunTextCommand(TextAction::FadeOut, allTexts); }

// Passes false, so a text with an open popup is deleted by itself.
void DeleteTextObjectsCommand() { RunTextCommand(TextAction::Delete, false); }

void ShowAllTextObjectsCommand(bool fromPopup) {
    // Outside a popup there is no picked object to check or reset, so the texts are shown
    // directly.
    if (!fromPopup) {
        FadeTextObjects(ShowAllTexts);
        RegenerateScene(nullptr);
        return;
    }
    const std::string saved = GetStatusText();
    FreeSelection();
    // From a popup nothing is shown or redrawn unless it was opened on a text.
    if (PoppedUpText()) {
        ResetPickState();
        FadeTextObjects(ShowAllTexts);
        RegenerateScene(nullptr);
    }
    SetStatusText(saved);
}

}  // namespace kiv
