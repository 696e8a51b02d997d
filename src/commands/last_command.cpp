/*
 * Holds one shared record in a function-local static, built on the first call.
 */
#include "commands/last_command.h"

namespace kiv {

LastCommandState& lastCommand() {
    static LastCommandState instance;
    return instance;
}

}  // namespace kiv
