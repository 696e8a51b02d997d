#include "app/distance_commands.h"

#include <string>

#include "app/main_window.h"
#include "constructions/distance_commands.h"

namespace kiv {

void ConnectDistanceCommands(MainWindow& window) {
    window.connectCommand(std::string("ParalleleAbstand1"), CmdParallelAtDistance);
    window.connectCommand(std::string("ParallelebeneAbstand1"), CmdParallelPlaneAtDistance);
}

}  // namespace kiv
