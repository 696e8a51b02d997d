/*
 * Connects the conic items directly to their commands and the circle items through
 * RunCircleConstruction, which receives the routine together with the item's id.
 */
#include "app/circle_construction_commands.h"

#include <string>
#include <utility>

#include "app/main_window.h"
#include "commands/circle_commands.h"
#include "commands/circle_constructions.h"
#include "commands/command_id.h"
#include "commands/conic_commands.h"

namespace kiv {

void ConnectCircleCommands(MainWindow& window) {
    const std::pair<CommandId, void (*)()> items[] = {
        {CommandId::ParabolaFourPoints, CmdParabolaThroughFourPoints},
        {CommandId::ConicFivePoints, CmdConicThroughFivePoints},
    };
    for (const auto& [item, command] : items) window.connectCommand(item, command);
    // Each circle item sets its variant of the shared routine first.
    const std::pair<CommandId, void (*)()> circleItems[] = {
        {CommandId::CircleThreePoints, CmdCircleThroughPoints},
        {CommandId::CircleTwoPointsLine, CmdCircleThroughPoints},
        {CommandId::CircleTwoLinesPoint, CmdCircleTangentToTwoLines},
        {CommandId::CircleThreeLines, CmdCircleTangentToTwoLines},
        {CommandId::CircleTwoPointsCurve, CmdCircleThroughPoints},
        {CommandId::CircleTwoLinesCurve, CmdCircleTangentToTwoLines},
        {CommandId::CircleLinePointCurve, CmdCircleTangentLinePointCurve},
    };
    for (const auto& [item, command] : circleItems) {
        // The id has to go along because several items share a routine: three of them run
        // CmdCircleThroughPoints and differ in nothing else. Both values are copied into ordinary
        // variables, since a C++17 lambda cannot capture structured bindings.
        const CommandId name = item;
        auto run = command;
        window.connectCommand(name, [name, run] { RunCircleConstruction(run, name); });
    }
}

}  // namespace kiv
