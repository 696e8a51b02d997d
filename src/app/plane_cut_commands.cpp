#include "app/plane_cut_commands.h"

#include "app/dialog_items.h"
#include "app/plane_cut_window.h"
#include "commands/command_id.h"

namespace kiv {

void ConnectPlaneCutCommands(MainWindow& window) {
    // Made once, hidden, and shown again by every use of its items.
    auto* dialog = new PlaneCutWindow(&window);
    MarkDialogItem(dialog, CommandId::CutByPlane);
    dialog->runCommand = DialogSteps(window);
    OpenDialogFromItems(window, dialog,
                        {CommandId::CutByPlane, CommandId::SolidPopupCutByPlane, CommandId::SegmentPopupCutByPlane,
                         CommandId::FacedObjectPopupCutByPlane, CommandId::PolylinePopupCutByPlane});
}

}  // namespace kiv
