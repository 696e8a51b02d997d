#pragma once
// How a command shows the failure an operation handed back.

#include "core/outcome.h"

namespace kiv {

// The failure's own text when it has one, else its numbered message, placed
// as ShowMessageNear places it; nothing when it has neither.
void ShowFailureNear(const Failure& failure, int x, int y);

// What an operation tells while it goes on (a face without a plane, an object
// text that could not be made, a curve a protocol run refused): shown at once,
// modal and centred, at the failure's height.
void TellAtOnce(const Failure& failure);
// The same, its text (or numbered message) also left in ErrorText for a caller
// that reads it there.
void TellAtOnceKeepingText(const Failure& failure);

}  // namespace kiv
