/*
 * Connects two menu items straight to their commands, which need neither the window nor a sender
 * id.
 */
#include "app/distance_commands.h"

#include <string>

#include "app/main_window.h"
#include "commands/command_id.h"
#include "commands/distance_commands.h"

namespace kiv {

void ConnectDistanceCommands(MainWindow& window) {
    window.connectCommand(CommandId::ParallelAtDistance, CmdParallelAtDistance);
    window.connectCommand(CommandId::ParallelPlaneAtDistance, CmdParallelPlaneAtDistance);
}

}  // namespace kiv
