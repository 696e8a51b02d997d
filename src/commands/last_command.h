#pragma once
// The menu item, by its id, of the last dialog or command started from a menu
// item, a pop-up item or a panel icon: what "repeat the last command" runs.

#include <string>

namespace kiv {

struct LastCommandState {
    std::string LastMenuItem;  // empty: nothing to repeat
};

LastCommandState& lastCommand();

}  // namespace kiv
