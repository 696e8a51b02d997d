/*
 * Rations processEvents so that long work can call it at every step.
 */
#include "platform/event_pacing.h"

#include "platform/ui.h"

namespace kiv {

namespace {
constexpr auto EventInterval = std::chrono::milliseconds(100);
}

EventPacing::EventPacing(bool dueAtOnce)
    : last_(dueAtOnce ? std::chrono::steady_clock::time_point() : std::chrono::steady_clock::now()) {}

void EventPacing::letThroughWhenDue() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < EventInterval) return;
    ui().processEvents();
    // The time taken before processEvents counts, so slow events eat into the next interval.
    last_ = now;
}

}  // namespace kiv
