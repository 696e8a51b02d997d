/*
 * Deletes the chosen objects or, when nothing would be left, offers to start a new project
 * instead. The choice is turned into first lines, faded objects are shown if needed, and the lines
 * are then matched to the objects that exist at that moment. Counts of chosen, hidden and visible
 * objects decide between these ways. The selection is empty again when the command ends.
 */
#include "commands/object_deletion.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/command_prompts.h"
#include "commands/hiding_commands.h"
#include "commands/object_selection.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/selection_queries.h"
#include "core/status_texts.h"
#include "display/regenerate.h"
#include "platform/message_window.h"
#include "platform/wait_cursor.h"
#include "protocol/object_store.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr size_t DeletePrompt = 17;         // A17
constexpr size_t DeleteAllQuestion = 18;    // A18
constexpr size_t ChooseObjectsEnding = 9;   // " select object(s) <enter>, cancel <esc>"
constexpr int Yes = 6;

// The chosen objects by their first lines: showing faded objects may build
// the model anew, and the lines outlive the objects.
std::vector<const Texte*> TakeSelectedLines() {
    ModelState& m = model();
    std::vector<const Texte*> lines;
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (entry->object && entry->object->firstLine) lines.push_back(entry->object->firstLine);
    FreeList(m.SelectionHead, m.SelectionTail);
    return lines;
}

// Collects the matches before anything is deleted, so the walk never stands on a node that goes. A
// line without a present object simply yields nothing.
std::vector<Objektdaten*> ObjectsOf(const std::vector<const Texte*>& lines) {
    std::vector<Objektdaten*> found;
    const ModelState& m = model();
    if (!m.ObjectListHead) return found;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (std::find(lines.begin(), lines.end(), object->firstLine) != lines.end()) found.push_back(object);
    return found;
}

void DeleteChosen(bool showFadedFirst) {
    SetWaitCursor(HourglassCursor);
    // Must come before the faded objects are shown: object pointers taken earlier might no longer
    // hold after that.
    const std::vector<const Texte*> lines = TakeSelectedLines();
    // Shown before deleting, so that the objects that stay can be seen.
    if (showFadedFirst) CmdShowAllObjects();
    for (Objektdaten* object : ObjectsOf(lines)) DeleteObject(1, object);
    protocolComposition().NewObjectFirstLine = nullptr;
    SetWaitCursor(ArrowCursor);
    RegenerateScene(nullptr);
}

void DeleteWithSelection() {
    ModelState& m = model();
    const int chosen = CountActiveSelectedObjects({m.SelectionHead, m.SelectionTail});
    const int hidden = m.HiddenObjectCount;
    const int visible = m.ObjectCount - hidden;
    // With 5 objects and 2 hidden, 3 are visible: choosing 2 deletes them, and choosing 3 also
    // shows the hidden two first. With none hidden, choosing 4 of 5 deletes directly, while 5 of 5
    // leads to the question.
    if ((chosen <= visible && hidden > 0) || (chosen < m.ObjectCount && hidden == 0)) {
        DeleteChosen(chosen == visible && hidden > 0);
    } else if (ConfirmYesNo(CurrentText(CommandPromptsA[DeleteAllQuestion])) == Yes) {
        ClearSelection();
        NewProject();
    } else {
        RegenerateScene(nullptr);
    }
    m.ReinterpretPending = 0;
    objectStore().ObjectsDeleted = 0;
}

}  // namespace

void CmdDeleteObjects() {
    const std::string status = GetStatusText();
    uint8_t ok = 0;
    uint16_t key = 0;
    SelectObjectsUnlessPreset(
        CurrentText(CommandPromptsA[DeletePrompt]) + CurrentText(PromptTexts[ChooseObjectsEnding]), ok, key);
    // The selection itself decides, not ok; a cancelled choice has emptied it by now.
    if (model().SelectionHead) DeleteWithSelection();
    if (key == EscKey) SetStatusText(status);
    ClearSelection();
}

}  // namespace kiv
