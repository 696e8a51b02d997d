/*
 * Connects the items that delete objects or change line widths to their commands. Each item passes
 * its own id as sender to RunOnObjectSet, so one command serves the menus and the pop-ups while
 * still knowing where it was started.
 */
#include "app/object_commands.h"

#include <string>

#include "app/command_runner.h"
#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "commands/command_id.h"
#include "commands/line_width_command.h"
#include "commands/object_deletion.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr CommandId DeleteItems[] = {CommandId::DeleteObjects,       CommandId::SolidPopupDelete,
                                     CommandId::SegmentPopupDelete,  CommandId::FacedObjectPopupDelete,
                                     CommandId::PolylinePopupDelete, CommandId::PointPopupDelete};
constexpr CommandId LineWidthItems[] = {
    CommandId::ChangeLineWidth, CommandId::SolidPopupChangeLineWidth, CommandId::FacedObjectPopupChangeLineWidth,
    CommandId::PolylinePopupChangeLineWidth, CommandId::SegmentPopupChangeLineWidth};

void DeleteObjects(CommandId sender) {
    // The marked segments are freed only after the deletion has run over the whole set.
    RunOnObjectSet(CmdDeleteObjects, sender, true);
    FreeMarkedSegments();
}

}  // namespace

// The Del key poses as the menu item DeleteObjects, so both behave alike.
void DeleteChosenObjects() { DeleteObjects(CommandId::DeleteObjects); }

void ConnectObjectCommands(MainWindow& window) {
    for (CommandId item : DeleteItems) {
        // The lambda keeps its own copy of the id, since it runs long after the loop variable is
        // gone.
        const CommandId sender = item;
        window.connectCommand(sender, [sender] { DeleteObjects(sender); });
    }
    for (CommandId item : LineWidthItems) {
        const CommandId sender = item;
        window.connectCommand(sender, [sender] { RunOnObjectSet(CmdChangeLineThickness, sender, false); });
    }
}

}  // namespace kiv
