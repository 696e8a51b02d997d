#include "app/offset_commands.h"

#include <string>

#include "app/main_window.h"
#include "constructions/offset_commands.h"
#include "constructions/sort_polygon_command.h"
#include "constructions/trim_round_commands.h"

namespace kiv {

void ConnectOffsetCommands(MainWindow& window) {
    window.connectCommand(std::string("Parallelkurve1"), [] { CmdOffsetCurveOrEvolvent('P'); });
    window.connectCommand(std::string("Evolvente1"), [] { CmdOffsetCurveOrEvolvent('E'); });
    window.connectCommand(std::string("Parallelpolygon1"), [] { CmdOffsetCurveOrEvolvent('Y'); });
    window.connectCommand(std::string("trimmen1"), CmdTrimLines);
    window.connectCommand(std::string("abrunden1"), CmdRoundLines);
    window.connectCommand(std::string("PolygonKurvesortierensubern1"), CmdSortAndCleanPolygon);
    window.connectCommand(std::string("PolygonKurvesubernsortieren1"), CmdSortAndCleanPolygon);
}

}  // namespace kiv
