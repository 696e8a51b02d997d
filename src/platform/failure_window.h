#pragma once
// How a command shows the failure an operation handed back.

#include "core/outcome.h"

namespace kiv {

// The failure's own text when it has one, else its numbered message, placed
// as ShowMessageNear places it; nothing when it has neither.
void ShowFailureNear(const Failure& failure, int x, int y);

}  // namespace kiv
