#pragma once
// The Boolean command on the model's two objects, the first chosen first, as
// kivdump's --boolean runs it: the undo snapshot, the selection, the engine,
// the result built, turned outward and its object text stored.

#include <string>

#include "commands/boolean_commands.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "display/undo_history.h"
#include "kernel/boolean_engine.h"

namespace kiv::bench {

inline bool RunBooleanCommand(int operation) {
    ModelState& m = model();
    Objektdaten* a = m.ObjectListHead;
    Objektdaten* b = m.ObjectListTail;
    SaveUndoSnapshot();
    ClearSelection();
    AppendSelectionEntry(a, m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(b, m.SelectionHead, m.SelectionTail);
    const std::string colour = a->colourName;
    const bool done = ApplyBooleanOperation({operation, colour, a->lineWidth, a->group}, false).ok();
    FreeSectionLists();
    ClearSelection();
    m.BooleanMode = 0;
    return done;
}

}  // namespace kiv::bench
