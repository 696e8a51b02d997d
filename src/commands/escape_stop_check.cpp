/*
 * Makes a check whose stop flag and event pacing are shared by all its copies, so one Esc stops
 * the run whichever copy is asked.
 */
#include "commands/escape_stop_check.h"

#include <memory>

#include "core/model_state.h"
#include "core/status_texts.h"
#include "platform/event_pacing.h"
#include "platform/ui.h"

namespace kiv {

StopCheck EscapeStopCheck() {
    ui().resetEscape();
    auto events = std::make_shared<EventPacing>();
    auto stopped = std::make_shared<bool>(false);
    return [events, stopped] {
        if (*stopped) return true;
        events->letThroughWhenDue();
        Ui& u = ui();
        if (!u.escapePressed()) return false;
        u.resetEscape();
        // Any other last key is left as it is.
        if (model().LastKey == EscKey) model().LastKey = 0;
        *stopped = true;
        return true;
    };
}

}  // namespace kiv
