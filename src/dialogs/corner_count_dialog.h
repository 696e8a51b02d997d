#pragma once
// The modal dialog asking for the number of corners of the regular drilling
// prism, described as data: one edit holding an integer above 2.

#include <cstdint>
#include <functional>
#include <optional>

#include "dialogs/dialog_description.h"

namespace kiv {

inline constexpr const char* CornerCountEdit = "Anz";

// An empty edit only takes the focus; a faulty formula is shown by the frame;
// a text that is no integer gives message 106, an integer below 3 message 107.
const DialogDescription& CornerCountDialog();

// The accepted number of corners.
int32_t CornerCountOf(const DialogEntries& entries);

// How the boring asks for the count: the count on OK, nothing when cancelled.
using CornerCountQuestion = std::function<std::optional<int32_t>()>;

}  // namespace kiv
