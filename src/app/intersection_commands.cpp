/*
 * Binds three menu ids to argument-free functions of the command layer through the window's
 * connectCommand; no geometry is computed and no state is kept here.
 */
#include "app/intersection_commands.h"

#include <string>

#include "app/main_window.h"
#include "commands/command_id.h"
#include "commands/intersection_commands.h"

namespace kiv {

void ConnectIntersectionCommands(MainWindow& window) {
    window.connectCommand(CommandId::IntersectLineAndCurve, CmdIntersectLineCurve);
    window.connectCommand(CommandId::IntersectPlaneAndCurve, CmdIntersectPlaneCurve);
    window.connectCommand(CommandId::IntersectCurves, CmdIntersectCurves);
}

}  // namespace kiv
