// One Boolean operation on the selection, run from the window.

#include <string>

#include "commands/boolean_commands.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "kernel/transform_lines.h"
#include "protocol/object_store.h"

namespace kiv {

Outcome<BooleanRecord> ApplyBooleanOperation(const BooleanRequest& request, bool interactive) {
    return RunBooleanOnSelection(request, BooleanWindowCalls(interactive));
}

void PerformBooleanOperation(int operation, const std::string& colourName, int32_t lineWidth, int32_t group,
                             bool interactive) {
    (void)ApplyBooleanOperation({operation, colourName, lineWidth, group}, interactive);
}

// Copies the protocol lines first and then looks the object up by the copy's first line, so either
// stage can end in nil.
Objektdaten* CopyOfLastResult() {
    ModelState& m = model();
    if (!m.ObjectListTail) return nullptr;
    Texte* first = AppendChainedCopies(*m.ObjectListTail, "", "", 1);
    return first ? ObjectWithFirstLine(first) : nullptr;
}

// ClearModel comes first, so object pointers held from before the replay must not be used after
// it; DrawResult reads ObjectListTail again for this reason.
void ReplayWholeProtocol() {
    ModelState& m = model();
    ClearModel();
    ClearDisplayList();
    m.ReinterpretPending = 1;
    RegenerateScene(m.ProtocolHead);
}

}  // namespace kiv
