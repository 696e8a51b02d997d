#include "commands/escape_stop_check.h"

#include <chrono>
#include <memory>

#include "core/model_state.h"
#include "core/status_texts.h"
#include "platform/ui.h"

namespace kiv {

StopCheck EscapeStopCheck() {
    using Clock = std::chrono::steady_clock;
    ui().resetEscape();
    auto lastEvents = std::make_shared<Clock::time_point>(Clock::now());
    auto stopped = std::make_shared<bool>(false);
    return [lastEvents, stopped] {
        if (*stopped) return true;
        Ui& u = ui();
        const auto now = Clock::now();
        if (now - *lastEvents >= std::chrono::milliseconds(100)) {
            u.processEvents();
            *lastEvents = now;
        }
        if (!u.escapePressed()) return false;
        u.resetEscape();
        if (model().LastKey == EscKey) model().LastKey = 0;
        *stopped = true;
        return true;
    };
}

}  // namespace kiv
