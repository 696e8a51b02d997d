/*
 * Gathers the chosen objects and appends each one's protocol lines again, either in the object's
 * own group or in the active one. The objects are held as pointers outside the selection list, so
 * the group question and the copying work from that vector. The selection is emptied once the
 * copies exist, and a redraw ends the command.
 */
#include "commands/object_copies.h"

#include <vector>

#include "commands/command_prompts.h"
#include "commands/object_selection.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/regenerate.h"
#include "kernel/transform_lines.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr size_t CopyPrompt = 28, KeepGroupQuestion = 29;
constexpr size_t ChooseSomeOrAll = 6;

std::vector<Objektdaten*> ChosenObjects() {
    uint8_t ok = 0;
    uint16_t key = 0;
    Preferences& p = prefs();
    // Text objects are pickable just for this choice; the flag falls back before ok is tested, so
    // a cancelled choice resets it too.
    p.TextObjectsPickable = 1;
    SelectObjectsUnlessPreset(CurrentText(CommandPromptsA[CopyPrompt]) + CurrentText(PromptTexts[ChooseSomeOrAll]),
                              ok, key);
    p.TextObjectsPickable = 0;
    std::vector<Objektdaten*> chosen;
    const ModelState& m = model();
    if (!ok) return chosen;
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (entry->object) chosen.push_back(entry->object);
    return chosen;
}

// With one group or none there is nothing to decide, so the groups are kept unasked; an answer
// other than yes sends the copies to the active group.
bool KeepGroups() {
    if (prefs().BasicModuleMode || groups().names.size() <= 1) return true;
    return ConfirmYesNo(CurrentText(CommandPromptsA[KeepGroupQuestion])) == ConfirmYes;
}

}  // namespace

void CmdCopyObjects() {
    const std::vector<Objektdaten*> chosen = ChosenObjects();
    if (chosen.empty()) return;
    const bool keep = KeepGroups();
    CopyStyle inActiveGroup;
    inActiveGroup.group = prefs().ActiveGroupName;
    for (const Objektdaten* object : chosen) {
        if (keep) AppendChainedCopies(*object, "", "", 1);
        else AppendTransformedCopies(*object, "", "", 1, inActiveGroup);
    }
    ClearSelection();
    // The copies stand already: the redraw runs nothing.
    RegenerateScene(nullptr);
}

}  // namespace kiv
