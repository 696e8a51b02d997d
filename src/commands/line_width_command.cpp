/*
 * Writes the current width into the header line and the record of each chosen object, then
 * regenerates the scene. With nothing chosen it only clears the selection. The undo snapshot is
 * saved after the headers have changed and before the scene is regenerated.
 */
#include "commands/line_width_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/command_prompts.h"
#include "commands/object_selection.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "platform/wait_cursor.h"
#include "protocol/definition_lines.h"

namespace kiv {

namespace {

constexpr size_t LineWidthPrompt = 22;     // A22
constexpr size_t ChooseSomeOrAll = 7;      // " all <enter>, select some objects <enter>, cancel <esc>"

std::vector<Objektdaten*> ChosenObjects() {
    uint8_t ok = 0;
    uint16_t key = 0;
    SelectObjectsUnlessPreset(
        CurrentText(CommandPromptsA[LineWidthPrompt]) + CurrentText(PromptTexts[ChooseSomeOrAll]), ok, key);
    std::vector<Objektdaten*> chosen;
    ModelState& m = model();
    if (!ok) return chosen;
    // Entries without an object and objects with textData are dropped, so the list can be empty
    // even after a confirmed selection.
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (entry->object && !entry->object->textData) chosen.push_back(entry->object);
    return chosen;
}

}  // namespace

void SetObjectLineWidth(Objektdaten* object, int32_t width) {
    if (!object || !object->firstLine) return;
    // Out-of-range widths are moved to the nearest limit: 0 becomes 1 and 9 becomes 5.
    width = std::clamp(width, 1, 5);
    std::string name, colour, group;
    int oldWidth = 1;
    // The header is parsed and rebuilt so that the name and colour survive. A header without a
    // colour takes the record's; the group written comes from the record, not from the parsed
    // text.
    ParseObjectLineWithGroup(object->firstLine->line, name, colour, group, oldWidth);
    object->firstLine->line = ObjectHeaderLine(name, colour.empty() ? object->colourName : colour, width,
                                               object->group);
    object->lineWidth = width;
}

void CmdChangeLineThickness() {
    const std::vector<Objektdaten*> chosen = ChosenObjects();
    if (chosen.empty()) {
        ClearSelection();
        return;
    }
    SetWaitCursor(HourglassCursor);
    for (Objektdaten* object : chosen) SetObjectLineWidth(object, prefs().CurrentLineWidth);
    SetWaitCursor(ArrowCursor);
    ClearDisplayList();
    SaveUndoSnapshot();
    regenerate().ProtocolEditorModified = 0;
    RegenerateScene(nullptr);
    model().ProjectModified = 1;
    ClearSelection();
}

}  // namespace kiv
