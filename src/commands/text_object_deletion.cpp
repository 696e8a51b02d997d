/*
 * Removes visible text objects through DeleteObject, in two ways. DeleteTextObjects works on the
 * current selection, or on every visible text when nothing is selected; CmdDeleteAllTextObjects
 * first shows all objects and builds the selection itself. Selected objects are copied into a
 * vector and the selection is freed before the first deletion, so no selection entry is left
 * pointing to an object that is gone.
 */
#include "commands/text_object_deletion.h"

#include <vector>

#include "commands/hiding_commands.h"
#include "commands/visible_objects.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "display/regenerate.h"
#include "platform/wait_cursor.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

bool IsVisibleText(const Objektdaten* object) { return object && object->textData && object->visible == 1; }

void FreeSelection() { FreeList(model().SelectionHead, model().SelectionTail); }

// The list changes with every deletion, so the search starts again each time.
Objektdaten* FirstVisibleText() {
    const ModelState& m = model();
    if (!m.ObjectListHead) return nullptr;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (IsVisibleText(object)) return object;
    return nullptr;
}

void DeleteSelectedTexts() {
    ModelState& m = model();
    std::vector<Objektdaten*> chosen;
    // Geometric and faded-out entries are passed over: they stay in the model but lose their place
    // in the selection.
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (IsVisibleText(entry->object)) chosen.push_back(entry->object);
    FreeSelection();
    for (Objektdaten* object : chosen) DeleteObject(1, object);
}

}  // namespace

void DeleteTextObjects() {
    ModelState& m = model();
    if (!m.SelectionHead) {
        if (m.ObjectCount == 0) return;
        while (Objektdaten* object = FirstVisibleText()) DeleteObject(1, object);
        FreeSelection();
        return;
    }
    if (VisibleObjectCount() < 1) return;
    DeleteSelectedTexts();
}

void SelectAllTextObjects() {
    ModelState& m = model();
    // Starts from an empty selection, so that afterwards it holds visible texts only, or nothing
    // when there are none.
    FreeSelection();
    if (!m.ObjectListHead) return;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (IsVisibleText(object)) AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
}

void CmdDeleteAllTextObjects() {
    ModelState& m = model();
    if (m.ObjectCount + m.TextObjectCount == 0) return;
    CmdShowAllObjects();
    SelectAllTextObjects();
    // Leaves before the hourglass is set, so the arrow needs no restoring on this path.
    if (!m.SelectionHead) return;
    SetWaitCursor(HourglassCursor);
    std::vector<Objektdaten*> chosen;
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) chosen.push_back(entry->object);
    FreeSelection();
    for (Objektdaten* object : chosen) DeleteObject(1, object);
    protocolComposition().NewObjectFirstLine = nullptr;
    SetWaitCursor(ArrowCursor);
    RegenerateScene(nullptr);
}

}  // namespace kiv
