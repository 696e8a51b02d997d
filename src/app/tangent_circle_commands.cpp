/*
 * Connects three menu items to their constructions, each run through RunThenResetPicks together
 * with its item's id.
 */
#include "app/tangent_circle_commands.h"

#include <string>
#include <utility>

#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "commands/command_id.h"
#include "commands/tangent_circle_commands.h"

namespace kiv {

void ConnectTangentCircleCommands(MainWindow& window) {
    const std::pair<CommandId, void (*)()> items[] = {
        {CommandId::CircleThreeCurves, CmdCircleTangentToThreeCurves},
        {CommandId::CirclePointTwoCurves, CmdCircleThroughPointTangentToCurves},
        {CommandId::CircleLineTwoCurves, CmdCircleTangentToLineAndCurves},
    };
    for (const auto& [item, command] : items) {
        // Plain copies for the lambda: structured bindings cannot be captured before C++20, and
        // the array is gone when an item is used.
        const CommandId name = item;
        auto run = command;
        window.connectCommand(name, [name, run] { RunThenResetPicks(run, name); });
    }
}

}  // namespace kiv
