/*
 * Recognises point markers among the model's objects and hides or deletes them all in one go. Both
 * commands work through the model's selection: SelectAllPointObjects refills it, TakeSelection
 * empties it into a vector, and the scene is regenerated once after the loop. The user's earlier
 * selection is therefore lost. The yes-or-no queries walk the same object list and supply
 * PointIconAllowed.
 */
#include "commands/point_object_commands.h"

#include <vector>

#include "commands/hiding_commands.h"
#include "commands/object_fading.h"
#include "commands/visible_objects.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/text_case.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "platform/wait_cursor.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr int MarkerPoints = 9, MarkerEdges = 8;

// The word may stand anywhere in the first protocol line and in any case, but the counts must
// match too, so an object that merely mentions it is not taken. An object without a first line is
// no point object.
bool IsPointObject(const Objektdaten* object) {
    return object->firstLine && UpperCase(object->firstLine->line).find("PUNKT") != std::string::npos &&
           object->pointCount == MarkerPoints && object->edgeCount == MarkerEdges && object->faceCount == 0;
}

ListEnds<Objektdaten> Objects() { return {model().ObjectListHead, model().ObjectListTail}; }

// The pointers are copied out and the entries freed before the caller changes any object, so its
// loop does not depend on the selection list.
std::vector<Objektdaten*> TakeSelection() {
    ModelState& m = model();
    std::vector<Objektdaten*> chosen;
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) chosen.push_back(entry->object);
    FreeList(m.SelectionHead, m.SelectionTail);
    return chosen;
}

}  // namespace

void SelectAllPointObjects() {
    ModelState& m = model();
    FreeList(m.SelectionHead, m.SelectionTail);
    if (!m.ObjectListHead) return;
    for (Objektdaten* object : Walk(Objects()))
        if (object->visible == 1 && object->group >= 0 && IsPointObject(object))
            AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
}

bool AllVisibleObjectsArePoints() {
    int points = 0;
    if (model().ObjectListHead)
        for (const Objektdaten* object : Walk(Objects()))
            if (object->visible == 1 && IsPointObject(object)) ++points;
    // With three visible objects of which two are points, 2 is compared with 3 and the answer is
    // false.
    return points == VisibleObjectCount();
}

bool AnyVisiblePointObject() {
    if (model().ObjectListHead)
        for (const Objektdaten* object : Walk(Objects()))
            if (object->visible == 1 && IsPointObject(object)) return true;
    return false;
}

bool AnyHiddenPointObject() {
    if (model().ObjectListHead)
        for (const Objektdaten* object : Walk(Objects()))
            if (object->visible == 0 && IsPointObject(object)) return true;
    return false;
}

bool PointIconAllowed(bool deleting) {
    // The count test also rules out the empty scene, for which AllVisibleObjectsArePoints would
    // answer true.
    if (VisibleObjectCount() < 2 || AllVisibleObjectsArePoints()) return false;
    return AnyVisiblePointObject() || (deleting && AnyHiddenPointObject());
}

void CmdHideAllPointObjects() {
    if (!model().ObjectListHead) return;
    SelectAllPointObjects();
    // With nothing to hide, the command ends before it touches the cursor, the display list or
    // ProtocolEditorModified.
    if (!model().SelectionHead) return;
    SetWaitCursor(HourglassCursor);
    for (Objektdaten* object : TakeSelection()) FadeOutObject(object);
    ClearDisplayList();
    regenerate().ProtocolEditorModified = 0;
    SetWaitCursor(ArrowCursor);
    RegenerateScene(nullptr);
}

void CmdDeleteAllPointObjects() {
    if (!model().ObjectListHead) return;
    // Must come before the selection, which takes visible objects only; faded-out points would
    // otherwise survive the deletion.
    CmdShowAllObjects();
    SelectAllPointObjects();
    if (!model().SelectionHead) return;
    SetWaitCursor(HourglassCursor);
    for (Objektdaten* object : TakeSelection()) DeleteObject(1, object);
    protocolComposition().NewObjectFirstLine = nullptr;
    SetWaitCursor(ArrowCursor);
    RegenerateScene(nullptr);
}

}  // namespace kiv
