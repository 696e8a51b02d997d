#include "app/line_plane_commands.h"

#include <string>
#include <utility>

#include "app/main_window.h"
#include "constructions/line_plane_commands.h"

namespace kiv {

void ConnectLinePlaneCommands(MainWindow& window) {
    const std::pair<const char*, void (*)()> items[] = {
        {"GeradexEbene1", CmdIntersectLinePlane},
        {"EbenexEbene1", CmdIntersectPlanes},
        {"NormaleaufEbene1", CmdPerpendicularToPlane},
        {"ParallelezuGeraden1", CmdParallelToLine},
        {"Streckensymmetrale1", CmdSegmentBisector},
        {"NormaleaufGerade1", CmdPerpendicularToLine},
        {"Winkelsymmetralen2", CmdAngleBisectors},
        {"Gemeinlot1", CmdCommonPerpendicular},
        {"NormalebenedurchPaufGerade1", CmdNormalPlaneThroughPoint},
        {"NormalebenedurchgeradeaufEbene1", CmdNormalPlaneThroughLine},
        {"Symmetrieebene1", CmdSymmetryPlane},
        {"Parallelebene1", CmdParallelPlane},
        {"Flchenhinzufgen1", CmdAddFaces},
    };
    for (const auto& [item, command] : items) window.connectCommand(std::string(item), command);
}

}  // namespace kiv
