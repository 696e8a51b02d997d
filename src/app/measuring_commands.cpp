#include "app/measuring_commands.h"

#include <functional>
#include <initializer_list>
#include <string>

#include "app/drawing_area_input.h"
#include "app/main_window.h"
#include "commands/command_id.h"
#include "commands/face_measure_commands.h"
#include "commands/measuring_commands.h"

namespace kiv {

namespace {

void ConnectAll(MainWindow& window, std::initializer_list<CommandId> items, void (*command)()) {
    for (CommandId item : items) window.connectCommand(item, command);
}

}  // namespace

void ConnectMeasuringCommands(MainWindow& window) {
    ConnectAll(window,
               {CommandId::MeasurePoint, CommandId::PointPopupPointInfo, CommandId::SolidPopupPointInfo,
                CommandId::FacedObjectPopupPointInfo, CommandId::PolylinePopupPointInfo},
               CmdMeasurePoint);
    ConnectAll(window,
               {CommandId::MeasureSegment, CommandId::SolidPopupSegmentInfo, CommandId::FacedObjectPopupSegmentInfo,
                CommandId::PolylinePopupSegmentInfo, CommandId::SegmentPopupInfo},
               CmdMeasureSegment);
    ConnectAll(window, {CommandId::MeasureFace}, CmdMeasureFace);
    ConnectAll(window, {CommandId::ShowObjectInformation}, CmdShowObjectInformation);
    for (CommandId item :
         {CommandId::SolidPopupObjectInfo, CommandId::FacedObjectPopupObjectInfo, CommandId::PolylinePopupObjectInfo})
        window.connectCommand(item, [&window] {
            const auto* input = window.findChild<DrawingAreaInput*>();
            const QPoint at = input ? input->popupPosition() : QPoint();
            CmdShowPickedObjectInformation(at.x(), at.y());
        });
    ConnectAll(window, {CommandId::MeasureDistancePointLine}, CmdDistancePointLine);
    ConnectAll(window, {CommandId::MeasureDistancePointPlane}, CmdDistancePointPlane);
    ConnectAll(window, {CommandId::MeasureDistanceLineLine}, CmdDistanceLineLine);
    ConnectAll(window, {CommandId::MeasureAngleOfTwoLines}, CmdAngleLineLine);
    ConnectAll(window, {CommandId::MeasureAngleOfTwoPlanes}, CmdAnglePlanePlane);
    ConnectAll(window, {CommandId::MeasureAngleLinePlane}, CmdAngleLinePlane);
}

}  // namespace kiv
