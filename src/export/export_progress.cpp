/*
 * Counts an export's steps and shows them as a percentage, polling for Esc after each step.
 */
#include "export/export_progress.h"

#include <algorithm>

#include "platform/message_window.h"
#include "platform/ui.h"

namespace kiv {

ExportProgress::ExportProgress(std::string statusText, int64_t total)
    : statusText_(std::move(statusText)), total_(total) {
    ui().resetEscape();
    SetStatusText(statusText_);
}

bool ExportProgress::stepStopped() {
    ++done_;
    const int percent = total_ > 0 ? static_cast<int>(std::min<int64_t>(done_, total_) * 100 / total_) : 100;
    // Rewrites the status line only when the whole percentage changes: with 1000 steps, on every
    // tenth.
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        SetStatusText(statusText_ + " " + std::to_string(percent) + " %");
    }
    events_.letThroughWhenDue();
    return ui().escapePressed();
}

}  // namespace kiv
