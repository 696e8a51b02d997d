/*
 * Keeps the model's display list and the state of its build: entries are brought within the view's
 * coordinate limits as they are appended, and the list is freed together with the shading fill
 * points.
 */
#include "display/display_list.h"

#include <cmath>

#include "core/list.h"
#include "core/model_state.h"
#include "display/view_state.h"

namespace kiv {

namespace {

// Either a count or a head is reason enough to free; the count ends at 0 in both cases.
void ClearFillPoints() {
    ModelState& m = model();
    if (m.FillPointCount > 0 || m.FillPointsHead) FreeList(m.FillPointsHead, m.FillPointsTail);
    m.FillPointCount = 0;
}

}  // namespace

DisplayBuildState& displayBuild() {
    static DisplayBuildState state;
    return state;
}

void ResetDisplayBuildState() { displayBuild() = DisplayBuildState{}; }

Extended LimitDisplayCoordinate(Extended value) {
    const ViewState& v = view();
    return LimitCoordinate(value, v.DisplayCoordinateMax, v.DisplayCoordinateMin);
}

void AppendDisplayListEntry(DisplayListEntry* entry, DisplayListEntry*& head, DisplayListEntry*& tail) {
    // A null entry is skipped. Any other is changed in place before it is linked in.
    if (!entry) return;
    entry->x = LimitDisplayCoordinate(entry->x);
    entry->y = LimitDisplayCoordinate(entry->y);
    Append(entry, head, tail);
}

void FreeDisplayList(DisplayListEntry*& head, DisplayListEntry*& tail) { FreeList(head, tail); }

void ClearDisplayList() {
    ModelState& m = model();
    if (m.DisplayListHead) {
        FreeDisplayList(m.DisplayListHead, m.DisplayListTail);
        displayBuild().DisplayEntriesAdded = 0;
        m.DisplayListCount = 0;
    }
    ClearFillPoints();
}

}  // namespace kiv
