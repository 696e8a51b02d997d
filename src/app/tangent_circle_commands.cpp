#include "app/tangent_circle_commands.h"

#include <string>
#include <utility>

#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "constructions/tangent_circle_commands.h"

namespace kiv {

void ConnectTangentCircleCommands(MainWindow& window) {
    const std::pair<const char*, void (*)()> items[] = {
        {"Kreis_tangc1c2c3", CmdCircleTangentToThreeCurves},
        {"Kreis_tangPc1c2", CmdCircleThroughPointTangentToCurves},
        {"Kreis_tangtc1c2", CmdCircleTangentToLineAndCurves},
    };
    for (const auto& [item, command] : items) {
        const std::string name = item;
        auto run = command;
        window.connectCommand(name, [name, run] { RunThenResetPicks(run, name); });
    }
}

}  // namespace kiv
