/*
 * Shows a Failure by its own text or, failing that, its message number.
 */
#include "platform/failure_window.h"

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "platform/message_window.h"

namespace kiv {

void ShowFailureNear(const Failure& failure, int x, int y) {
    if (!failure.text.empty()) ShowMessageNear(failure.text, x, y);
    else if (failure.message != 0) ShowNumberedMessageNear(failure.message, x, y);
}

void TellAtOnce(const Failure& failure) { ShowFailureNear(failure, 0, failure.y); }

void TellAtOnceKeepingText(const Failure& failure) {
    // Stored first, since the message at x = 0 is modal and returns only once closed.
    model().ErrorText = failure.text.empty() ? MessageText(failure.message) : failure.text;
    TellAtOnce(failure);
}

}  // namespace kiv
