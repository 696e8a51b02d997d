#pragma once
// The menu item, by its id, of the last dialog or command started from a menu
// item, a pop-up item or a panel icon: what "repeat the last command" runs.

#include "commands/command_id.h"

namespace kiv {

struct LastCommandState {
    CommandId LastMenuItem = CommandId::None;  // None: nothing to repeat
};

LastCommandState& lastCommand();

}  // namespace kiv
