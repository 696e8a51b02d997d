/*
 * Fades objects out and back in, working from the model's selection list and each object's visible
 * flag. The two hiding commands first settle a selection, either the preset one or one picked now,
 * then turn down a request that would leave too little in view, and only then fade. A successful
 * fade ends in shared closing work that brings the display list, the text object flags, the cursor
 * and the scene up to date. Showing everything may instead run the whole protocol again, when it
 * marks more objects as faded than the model holds as hidden.
 */
#include "commands/hiding_commands.h"

#include <cstdint>

#include "commands/command_prompts.h"
#include "commands/object_fading.h"
#include "commands/object_selection.h"
#include "commands/visible_objects.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/selection_queries.h"
#include "core/status_texts.h"
#include "core/text_object_flags.h"
#include "dialogs/protocol_text_run.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/wait_cursor.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr int EverythingFadedMessage = 21;
constexpr size_t HidePrompt = 19;       // A19
constexpr size_t HideOthersPrompt = 20;  // A20
constexpr size_t ChooseSomeEnding = 8;   // " select some objects <enter>, cancel <esc>"
constexpr size_t ChooseObjectsEnding = 9;  // " select object(s) <enter>, cancel <esc>"

std::string Prompt(size_t prompt, size_t ending) {
    return CurrentText(CommandPromptsA[prompt]) + CurrentText(PromptTexts[ending]);
}

// The protocol editor reloads the marked lines; the scene is drawn anew.
void FinishFading() {
    ClearDisplayList();
    regenerate().ProtocolEditorModified = 0;
    UpdateTextObjectFlags();
    // Ends the hourglass that the callers set before they start fading or showing.
    SetWaitCursor(ArrowCursor);
    RegenerateScene(nullptr);
}

// With 5 text objects of which 2 are hidden the difference is 3, so the answer is true; with all 5
// hidden it is 0 and false.
bool VisibleTextObjectsExist() {
    const ModelState& m = model();
    return m.TextObjectCount - m.HiddenTextObjectCount > 0;
}

void RefuseEverything() { ShowNumberedMessageNear(EverythingFadedMessage, 0, 0); }

// Every visible object not chosen, collected first and faded as one.
void FadeOutUnchosen() {
    ModelState& m = model();
    // The entries go into a list of this function's own, so the walk over the object list is over
    // before the first object is faded. The list must be freed here; the model's selection is only
    // read.
    SelectionEntry* head = nullptr;
    SelectionEntry* tail = nullptr;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible == 1 && !SelectionListContains(object, {m.SelectionHead, m.SelectionTail}))
            AppendSelectionEntry(object, head, tail);
    if (!head) return;
    SetWaitCursor(HourglassCursor);
    for (SelectionEntry* entry : Walk(head, tail)) FadeOutObject(entry->object);
    FreeList(head, tail);
    FinishFading();
}

}  // namespace

void CmdHideObjects() {
    ModelState& m = model();
    // Has to be noted before the selection call, because afterwards a filled list no longer shows
    // whether it was preset or picked.
    const bool asked = !(prefs().SelectionPreset && m.SelectionHead);
    uint8_t ok = 0;
    uint16_t key = 0;
    SelectObjectsUnlessPreset(Prompt(HidePrompt, ChooseObjectsEnding), ok, key);
    if (!m.SelectionHead) {
        if (asked && !prefs().BasicModuleMode) {
            ClearSelection();
            RegenerateScene(nullptr);
        }
        return;
    }
    SetWaitCursor(HourglassCursor);
    // Refused with message 21 when every visible geometric object is chosen.
    if (!FadeOutSelection()) {
        SetWaitCursor(ArrowCursor);
        RegenerateScene(nullptr);
        return;
    }
    FinishFading();
}

void CmdHideOtherObjects() {
    ModelState& m = model();
    Preferences& p = prefs();
    if (!p.SelectionPreset || !m.SelectionHead) {
        // Text objects are made pickable for this one pick, so that they can be chosen to stay
        // visible. The former setting is put back before the result is examined, so a cancelled
        // pick restores it too.
        const uint8_t textsPickable = p.TextObjectsPickable;
        p.TextObjectsPickable = 1;
        uint8_t ok = 0;
        uint16_t key = 0;
        SelectObjects(Prompt(HideOthersPrompt, ChooseSomeEnding), ok, key);
        p.TextObjectsPickable = textsPickable;
        if (!ok || !m.SelectionHead) {
            RegenerateScene(nullptr);
            ResetPickState();
            return;
        }
    }
    if (VisibleObjectCount() == 1 && !VisibleTextObjectsExist()) return RefuseEverything();
    // Keeping nothing but text objects would fade out all the geometry, which is refused just as
    // in the other hiding command.
    if (SelectionAllTextObjects()) {
        RefuseEverything();
        RegenerateScene(nullptr);
        return;
    }
    FadeOutUnchosen();
}

void CmdShowAllObjects() {
    SetWaitCursor(HourglassCursor);
    // A full run skips faded lines, so some of their objects may exist only once built again.
    const ModelState& m = model();
    // Compared before ShowAllObjects runs, while the hidden counts still describe the faded state.
    // Three faded protocol objects against one hidden object and one hidden text object give 3 >
    // 2, so the protocol must run again to build the rest.
    const bool unbuilt = CountFadedProtocolObjects() > m.HiddenObjectCount + m.HiddenTextObjectCount;
    ShowAllObjects();
    if (!unbuilt) {
        FinishFading();
        return;
    }
    RerunWholeProtocol();
    UpdateTextObjectFlags();
    SetWaitCursor(ArrowCursor);
}

}  // namespace kiv
