#include "ui/dialogs/dialog_step_runner.h"

#include <cstdint>
#include <utility>

#include "core/model_state.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

void DialogStepRunner::run(const CommandRun& runCommand, std::function<void()> step) {
    const int ends = ends_;
    runCommand([this, ends, step = std::move(step)] {
        if (ends != ends_) return;
        stepBeganAt_ = ends;
        ++stepsUnderWay_;
        step();
        --stepsUnderWay_;
    });
}

void DialogStepRunner::dialogEnds() {
    ++ends_;
    if (stepsUnderWay_ == 0) return;
    // As by Esc; the Esc is the pick's alone, the dialog's redraw on closing must not stop on it.
    // A wait outside the pick mode (an object chosen) has its Esc all the same.
    const int32_t key = model().LastKey;
    if (!EndWaitingPick()) ui().cancelPick();
    model().LastKey = key;
}

}  // namespace kiv
