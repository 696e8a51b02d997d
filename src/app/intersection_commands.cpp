#include "app/intersection_commands.h"

#include <string>

#include "app/main_window.h"
#include "constructions/intersection_commands.h"

namespace kiv {

void ConnectIntersectionCommands(MainWindow& window) {
    window.connectCommand(std::string("GeradexKurve1"), CmdIntersectLineCurve);
    window.connectCommand(std::string("EbenexKurve1"), CmdIntersectPlaneCurve);
    window.connectCommand(std::string("KurvexKurve1"), CmdIntersectCurves);
}

}  // namespace kiv
