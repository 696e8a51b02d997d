#include "app/circle_construction_commands.h"

#include <string>
#include <utility>

#include "app/main_window.h"
#include "commands/circle_commands.h"
#include "constructions/circle_constructions.h"
#include "constructions/conic_commands.h"

namespace kiv {

void ConnectCircleCommands(MainWindow& window) {
    const std::pair<const char*, void (*)()> items[] = {
        {"ParabelP14", CmdParabolaThroughFourPoints},
        {"c2P12345", CmdConicThroughFivePoints},
    };
    for (const auto& [item, command] : items) window.connectCommand(std::string(item), command);
    // Each circle item sets its variant of the shared routine first.
    const std::pair<const char*, void (*)()> circleItems[] = {
        {"KreisP1P2P31", CmdCircleThroughPoints},
        {"KreisP1P2t1", CmdCircleThroughPoints},
        {"Kreist1t2P1", CmdCircleTangentToTwoLines},
        {"Kreist1t2t31", CmdCircleTangentToTwoLines},
        {"KreisP1P2tangKurve1", CmdCircleThroughPoints},
        {"Kreist1t2tangKurve2", CmdCircleTangentToTwoLines},
        {"KreistPtangKurve1", CmdCircleTangentLinePointCurve},
    };
    for (const auto& [item, command] : circleItems) {
        const std::string name = item;
        auto run = command;
        window.connectCommand(name, [name, run] { RunCircleConstruction(run, name); });
    }
}

}  // namespace kiv
