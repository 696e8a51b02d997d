#include "app/measuring_commands.h"

#include <functional>
#include <initializer_list>
#include <string>

#include "app/command_runner.h"
#include "app/drawing_area_input.h"
#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "commands/command_id.h"
#include "commands/face_measure_commands.h"
#include "commands/measuring_commands.h"
#include "display/view_redraw.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

void ConnectAll(MainWindow& window, std::initializer_list<CommandId> items, void (*command)()) {
    for (CommandId item : items) window.connectCommand(item, command);
}

// What a pop-up's information is about stays marked on the drawing (the
// object's highlight, the crosses at the point or the edge) while the message
// window shows it, and no longer once the user has closed it, unless a
// command has begun meanwhile.
void UnmarkWhenInformationGoes(MainWindow& window) {
    if (!ui().messageVisible() || pick().PickActive) return;
    ui().whenMessageClosed([&window] {
        if (!pick().PickActive && !window.commands().busy()) RedrawWithoutMarks();
    });
}

// A pop-up item: the command, then its marks tied to the message it showed.
void ConnectPopUpInformation(MainWindow& window, std::initializer_list<CommandId> items,
                             std::function<void()> command) {
    for (CommandId item : items)
        window.connectCommand(item, [&window, command] {
            command();
            UnmarkWhenInformationGoes(window);
        });
}

// A point or a segment measured: from the menu the element is picked anew, not
// the one some earlier pick left behind; from a pop-up the element under it.
void ConnectMeasurement(MainWindow& window, CommandId menuItem, std::initializer_list<CommandId> popUpItems,
                        void (*command)()) {
    window.connectCommand(menuItem, [menuItem, command] { RunMeasurement(command, menuItem); });
    for (CommandId item : popUpItems)
        ConnectPopUpInformation(window, {item}, [item, command] { RunMeasurement(command, item); });
}

}  // namespace

void ConnectMeasuringCommands(MainWindow& window) {
    ConnectMeasurement(window, CommandId::MeasurePoint,
                       {CommandId::PointPopupPointInfo, CommandId::SolidPopupPointInfo,
                        CommandId::FacedObjectPopupPointInfo, CommandId::PolylinePopupPointInfo},
                       CmdMeasurePoint);
    ConnectMeasurement(window, CommandId::MeasureSegment,
                       {CommandId::SolidPopupSegmentInfo, CommandId::FacedObjectPopupSegmentInfo,
                        CommandId::PolylinePopupSegmentInfo, CommandId::SegmentPopupInfo},
                       CmdMeasureSegment);
    ConnectAll(window, {CommandId::MeasureFace}, CmdMeasureFace);
    ConnectAll(window, {CommandId::ShowObjectInformation}, CmdShowObjectInformation);
    ConnectPopUpInformation(
        window,
        {CommandId::SolidPopupObjectInfo, CommandId::FacedObjectPopupObjectInfo, CommandId::PolylinePopupObjectInfo},
        [&window] {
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
