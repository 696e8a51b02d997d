#include "app/circle_construction_commands.h"

#include <string>
#include <utility>

#include "app/main_window.h"
#include "constructions/conic_commands.h"

namespace kiv {

void ConnectCircleCommands(MainWindow& window) {
    const std::pair<const char*, void (*)()> items[] = {
        {"ParabelP14", CmdParabolaThroughFourPoints},
        {"c2P12345", CmdConicThroughFivePoints},
    };
    for (const auto& [item, command] : items) window.connectCommand(std::string(item), command);
}

}  // namespace kiv
