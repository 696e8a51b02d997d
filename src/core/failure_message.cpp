#include "core/failure_message.h"

#include "core/message_catalogue.h"
#include "core/message_window.h"

namespace kiv {

std::string FailureText(const Failure& failure) {
    if (!failure.text.empty()) return failure.text;
    return failure.message > 0 ? MessageText(failure.message) : std::string();
}

void ShowFailureNear(const Failure& failure, int x, int y) {
    if (!failure.text.empty()) ShowMessageNear(failure.text, x, y);
    else if (failure.message != 0) ShowNumberedMessageNear(failure.message, x, y);
}

}  // namespace kiv
