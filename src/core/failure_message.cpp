/*
 * Chooses a failure's text; numbers of zero or below never reach the catalogue.
 */
#include "core/failure_message.h"

#include "core/message_catalogue.h"

namespace kiv {

std::string FailureText(const Failure& failure) {
    if (!failure.text.empty()) return failure.text;
    return failure.message > 0 ? MessageText(failure.message) : std::string();
}

}  // namespace kiv
