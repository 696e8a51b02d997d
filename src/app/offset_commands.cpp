/*
 * Connects the offset, evolvent, trimming, rounding and curve-sorting items to their commands.
 * Three items share one command and differ only in the letter passed to it; the menu item and the
 * polyline pop-up item for sorting run the same function.
 */
#include "app/offset_commands.h"

#include <string>

#include "app/main_window.h"
#include "commands/command_id.h"
#include "commands/offset_commands.h"
#include "commands/sort_polygon_command.h"
#include "commands/trim_round_commands.h"

namespace kiv {

void ConnectOffsetCommands(MainWindow& window) {
    window.connectCommand(CommandId::OffsetCurve, [] { CmdOffsetCurveOrEvolvent('P'); });
    window.connectCommand(CommandId::Involute, [] { CmdOffsetCurveOrEvolvent('E'); });
    window.connectCommand(CommandId::OffsetPolygon, [] { CmdOffsetCurveOrEvolvent('Y'); });
    window.connectCommand(CommandId::TrimLines, CmdTrimLines);
    window.connectCommand(CommandId::RoundLines, CmdRoundLines);
    window.connectCommand(CommandId::SortAndCleanCurve, CmdSortAndCleanPolygon);
    window.connectCommand(CommandId::PolylinePopupSortAndCleanCurve, CmdSortAndCleanPolygon);
}

}  // namespace kiv
