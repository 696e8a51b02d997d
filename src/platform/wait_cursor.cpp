/*
 * Turns cursor kinds into the interface's busy state, except while an animation runs.
 */
#include "platform/wait_cursor.h"

#include "core/model_state.h"
#include "platform/ui.h"

namespace kiv {

void SetWaitCursor(int kind) {
    if (model().AnimationRunning) return;
    ui().setBusy(kind != ArrowCursor);
}

}  // namespace kiv
