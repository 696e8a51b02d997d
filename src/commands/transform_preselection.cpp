/*
 * Fills the selection in one of two ways: SelectEndObject for a lone visible object, otherwise a
 * filtered copy of the made objects.
 */
#include "commands/transform_preselection.h"

#include "commands/visible_objects.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/selection_queries.h"

namespace kiv {

void PreselectForTransformation() {
    ModelState& m = model();
    if (VisibleObjectCount() == 1) return SelectEndObject(false);
    CopySelectionList(CopyVisibleUnlocked, m.MadeObjectsHead, m.MadeObjectsTail, m.SelectionHead, m.SelectionTail);
}

}  // namespace kiv
