#pragma once
// How far an export over the model's objects has come, shown in the status
// line, and whether the user pressed Esc to stop it.

#include <cstdint>
#include <string>

#include "platform/event_pacing.h"

namespace kiv {

class ExportProgress {
public:
    // Forgets an earlier Esc; total is the number of steps the export takes.
    ExportProgress(std::string statusText, int64_t total);
    // One step done: the window gets its events now and then and the status
    // line the percentage; true once Esc was pressed.
    bool stepStopped();

private:
    std::string statusText_;
    int64_t total_ = 0, done_ = 0;
    int shownPercent_ = -1;
    EventPacing events_;
};

}  // namespace kiv
