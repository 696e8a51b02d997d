#include "app/measuring_commands.h"

#include <functional>
#include <initializer_list>
#include <string>

#include "app/drawing_area_input.h"
#include "app/main_window.h"
#include "constructions/face_measure_commands.h"
#include "constructions/measuring_commands.h"

namespace kiv {

namespace {

void ConnectAll(MainWindow& window, std::initializer_list<const char*> items, void (*command)()) {
    for (const char* item : items) window.connectCommand(std::string(item), command);
}

}  // namespace

void ConnectMeasuringCommands(MainWindow& window) {
    ConnectAll(window, {"Punkt1", "PunktInfo1", "PunktInfo2", "PunktInfo3", "PunktInfo4"}, CmdMeasurePoint);
    ConnectAll(window, {"Strecke1", "StreckeInfo1", "StreckenInfo1", "StreckenInfo2", "info3"}, CmdMeasureSegment);
    ConnectAll(window, {"Flche1"}, CmdMeasureFace);
    ConnectAll(window, {"Objektinformationen1"}, CmdShowObjectInformation);
    for (const char* item : {"ObjektInfo1", "ObjektInfo2", "ObjektInfo3"})
        window.connectCommand(std::string(item), [&window] {
            const auto* input = window.findChild<DrawingAreaInput*>();
            const QPoint at = input ? input->popupPosition() : QPoint();
            CmdShowPickedObjectInformation(at.x(), at.y());
        });
    ConnectAll(window, {"NormalabstandPUNKTGERADE1"}, CmdDistancePointLine);
    ConnectAll(window, {"AbstandPunktEbene1"}, CmdDistancePointPlane);
    ConnectAll(window, {"AbstandGeradeGerade1"}, CmdDistanceLineLine);
    ConnectAll(window, {"WinkelzweierGeraden1"}, CmdAngleLineLine);
    ConnectAll(window, {"WinkelzweierEbenen1"}, CmdAnglePlanePlane);
    ConnectAll(window, {"WinkelGeradeEbene1"}, CmdAngleLinePlane);
}

}  // namespace kiv
