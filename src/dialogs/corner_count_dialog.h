#pragma once
// The modal question for the number of corners of the regular drilling prism:
// one edit holding an integer above 2, shown in the one-number dialog.

#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/form_services.h"

namespace kiv {

// OK's rules for the typed text: an empty text refuses silently, a faulty
// formula is shown by the evaluation, a text that is no integer gives message
// 106 and an integer below 3 message 107, both beside the frame. The accepted
// text comes back trimmed.
bool AcceptCornerCountText(std::string& text, const DialogFrame& frame, int32_t& count);

// The dialog in the current language ("3" at first); nothing when cancelled.
std::optional<int32_t> AskCornerCount();

}  // namespace kiv
