#include "platform/failure_window.h"

#include "platform/message_window.h"

namespace kiv {

void ShowFailureNear(const Failure& failure, int x, int y) {
    if (!failure.text.empty()) ShowMessageNear(failure.text, x, y);
    else if (failure.message != 0) ShowNumberedMessageNear(failure.message, x, y);
}

}  // namespace kiv
