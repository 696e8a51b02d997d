/*
 * Answers questions about the current selection or a given stretch of objects, and appends visible
 * objects to the selection. The selecting functions read the object list in model() and add
 * entries at the selection's ends there. The tests read the same selection, while the count and
 * the membership test work on the list handed in. Visible means exactly 1 in the object's visible
 * field.
 */
#include "core/selection_queries.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"

namespace kiv {

// A null object or an empty stretch is answered before the lookup; IndexOf counts as found only
// above 0.
bool ObjectInListAndActive(const Objektdaten* object, ListEnds<Objektdaten> objects) {
    if (!object || !objects.head) return false;
    return IndexOf(object, objects) > 0 && object->visible == 1;
}

void SelectAllActiveObjects(bool includeTexts) {
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (object->visible != 1 || (object->textData && !includeTexts)) continue;
        AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
    }
}

void SelectEndObject(bool last) {
    ModelState& m = model();
    Objektdaten* object = last ? LastObjectWithState(1, {m.ObjectListHead, m.ObjectListTail})
                               : FirstObjectWithState(1, {m.ObjectListHead, m.ObjectListTail});
    // With no visible object the selection stays as it was.
    if (object) AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
}

int CountActiveSelectedObjects(ListEnds<SelectionEntry> selection) {
    int count = 0;
    for (SelectionEntry* entry : selection)
        if (entry->object && entry->object->visible == 1 && !entry->object->textData) ++count;
    return count;
}

bool SelectionHasSolid() {
    ModelState& m = model();
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (entry->object && (entry->object->convex || entry->object->modelled)) return true;
    return false;
}

bool SelectionAllSingleFaced() {
    ModelState& m = model();
    if (!m.SelectionHead) return false;
    // An entry without an object makes the answer false here, whereas the count above passes over
    // it.
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (!entry->object || entry->object->faceCount != 1) return false;
    return true;
}

bool SelectionAllTextObjects() {
    ModelState& m = model();
    if (!m.SelectionHead) return false;
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (!entry->object || !entry->object->textData) return false;
    return true;
}

}  // namespace kiv
