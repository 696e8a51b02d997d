// Merging chosen objects into one that carries all their intersection points
// and edges.

#include <string>

#include "commands/boolean_commands.h"
#include "commands/command_prompts.h"
#include "commands/object_selection.h"
#include "commands/visible_objects.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/object_searches.h"
#include "core/preferences.h"
#include "core/selection_queries.h"
#include "core/status_texts.h"
#include "display/regenerate.h"
#include "geometry/solid_predicates.h"
#include "kernel/boolean_engine.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "protocol/object_store.h"

namespace kiv {

namespace {

constexpr int MergePrompt = 6;     // "ANY INTERSECTIONS:"
constexpr int AllOrSomeSuffix = 7;  // " all <enter>, select some objects <enter>, cancel <esc>"

int SelectedCount() { return static_cast<int>(Length(model().SelectionHead, model().SelectionTail)); }

// Recognised by the text of the first line, not by a type field; an object without a first line is
// no marker.
bool IsPointMarker(const Objektdaten* object) {
    return object->firstLine && object->firstLine->line.find("PUNKT") != std::string::npos;
}

// Starts from an empty list, so objects picked before are not entered twice. Hidden objects,
// groups of 0 or below, texts and point markers are left out.
void SelectEveryCandidate() {
    ModelState& m = model();
    FreeList(m.SelectionHead, m.SelectionTail);
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible == 1 && object->group > 0 && !object->textData && !IsPointMarker(object))
            AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
}

// The choice by picks; false when Esc ended it.
bool ChooseByPicks(Objektdaten* preset) {
    ModelState& m = model();
    // The caller has already read the old pick into preset, so clearing it here loses nothing.
    pick().PickedObject = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    SelectObjects(CurrentText(CommandPromptsA[MergePrompt]) + CurrentText(PromptTexts[AllOrSomeSuffix]), ok, key);
    if (key == PickEscKey) return false;
    if (preset && key == PickEnterKey) AppendSelectionEntry(preset, m.SelectionHead, m.SelectionTail);
    // Runs after the preset was added, so a preset counts as a choice. Enter on an empty list, or
    // on one as long as the count of visible objects, is taken as "all", and the list is then
    // rebuilt by the stricter tests of SelectEveryCandidate.
    if (key == PickEnterKey && (!m.SelectionHead || SelectedCount() == VisibleObjectCount())) SelectEveryCandidate();
    return true;
}

// Coinciding plane figures would only merge into themselves.
void DropDuplicateFigures() {
    Objektdaten *a = nullptr, *b = nullptr;
    // Searches afresh after each deletion, because the pair found before may point to what was
    // just deleted; a null a ends the loop.
    for (FindDuplicateSelectedPair(a, b); a; FindDuplicateSelectedPair(a, b)) DeleteObject(1, a);
}

}  // namespace

// The result stays 0 on Esc, on an empty or single selection and on failure; on success it is 2
// for two operands and otherwise 3.
void CmdMergeAllIntersections(int& result) {
    ModelState& m = model();
    result = 0;
    ClearSelection();
    Objektdaten* preset = prefs().SelectionPreset ? pick().PickedObject : nullptr;
    if (!AutoSelectTwoObjects(1)) {
        ClearSelection();
        if (!ChooseByPicks(preset)) return RegenerateScene(nullptr);
    }
    if (!m.SelectionHead) return RegenerateScene(nullptr);
    if (SelectedCount() == 1) {
        ShowNumberedMessageNear(80, 0, 0);
        return RegenerateScene(nullptr);
    }
    // The early returns all lie above this line; from here the code runs to the end, where the
    // busy state and the operand flag are reset on failure too.
    ui().setBusy(true);
    booleanCommands().NoSolidOperands = SelectionHasSolid() ? 0 : 1;
    for (const SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) {
        if (!IsNonStandardSolid(entry->object)) continue;
        ShowNumberedMessageNear(299, 0, 0);
        // One message is enough however many such solids are selected; the command goes on after
        // it.
        break;
    }
    if (SelectionAllSingleFaced()) DropDuplicateFigures();
    // Counted after the duplicates are gone: three figures of which one is dropped give 2.
    const int merged = SelectedCount() == 2 ? 2 : 3;
    const Objektdaten* first = m.SelectionHead->object;
    // Copied rather than referenced, so the colour does not depend on the first object outliving
    // the operation.
    const std::string colour = first->colourName;
    const bool done =
        ApplyBooleanOperation({BooleanAllIntersections, colour, first->lineWidth, prefs().ActiveGroup}, true).ok();
    if (done && m.ErrorCode == 0) result = merged;
    booleanCommands().NoSolidOperands = 0;
    FreeSectionLists();
    m.BooleanMode = 0;
    ui().setBusy(false);
}

}  // namespace kiv
