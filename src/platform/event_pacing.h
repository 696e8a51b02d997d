#pragma once
// Long work lets the window's events through now and then, so that Esc is
// seen, without paying for them at every step.

#include <chrono>

namespace kiv {

class EventPacing {
public:
    // dueAtOnce: the first call lets the events through; else a tenth of a
    // second after the pacing began.
    explicit EventPacing(bool dueAtOnce = false);
    // Lets the events through when a tenth of a second has passed since the last time.
    void letThroughWhenDue();

private:
    std::chrono::steady_clock::time_point last_;
};

}  // namespace kiv
