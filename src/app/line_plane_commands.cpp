/*
 * Routes the menu ids of the line and plane constructions to their command functions. One table
 * holds the pairs and one loop hands them to the window, so a further item needs only its own row.
 */
#include "app/line_plane_commands.h"

#include <string>
#include <utility>

#include "app/main_window.h"
#include "commands/command_id.h"
#include "commands/line_plane_commands.h"

namespace kiv {

void ConnectLinePlaneCommands(MainWindow& window) {
    // One pointer type fits all rows because the commands take no arguments and return nothing; a
    // command with another signature would not compile here.
    const std::pair<CommandId, void (*)()> items[] = {
        {CommandId::IntersectPlaneAndLine, CmdIntersectLinePlane},
        {CommandId::IntersectPlanes, CmdIntersectPlanes},
        {CommandId::NormalToPlane, CmdPerpendicularToPlane},
        {CommandId::ParallelToLine, CmdParallelToLine},
        {CommandId::SegmentBisector, CmdSegmentBisector},
        {CommandId::PerpendicularToLine, CmdPerpendicularToLine},
        {CommandId::AngleBisectors, CmdAngleBisectors},
        {CommandId::CommonPerpendicular, CmdCommonPerpendicular},
        {CommandId::NormalPlaneThroughPointToLine, CmdNormalPlaneThroughPoint},
        {CommandId::NormalPlaneThroughLineToPlane, CmdNormalPlaneThroughLine},
        {CommandId::SymmetryPlane, CmdSymmetryPlane},
        {CommandId::ParallelPlane, CmdParallelPlane},
        {CommandId::AddFaces, CmdAddFaces},
    };
    for (const auto& [item, command] : items) window.connectCommand(item, command);
}

}  // namespace kiv
