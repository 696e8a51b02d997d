/*
 * Connects the items that cut corners and chamfer edges, with one dialog serving both the single
 * corner and the edge. The item decides the mode in which the dialog is prepared before it is
 * shown. The dialog state shared with the commands receives its callbacks here, so this must run
 * before those commands are used.
 */
#include "app/corner_edge_commands.h"

#include <string>

#include "app/dialog_items.h"
#include "app/main_window.h"
#include "app/tool_dialogs.h"
#include "commands/command_id.h"
#include "commands/corner_cut_commands.h"
#include "commands/edge_chamfer_command.h"
#include "core/object_lists.h"
#include "dialogs/corner_edge_dialog.h"
#include "platform/pick_state.h"
#include "ui/dialogs/corner_edge_window.h"

namespace kiv {

namespace {

constexpr CommandId CornerItem = CommandId::ChamferCorner;
constexpr CommandId EdgeItem = CommandId::ChamferEdge;
constexpr CommandId AllCornersItems[] = {CommandId::ChamferAllCorners, CommandId::SolidPopupChamferAllCorners};

// The dialog opens without blocking; OK runs the command of the mode.
void CmdShowCornerEdgeDialog(MainWindow& window, CornerEdgeWindow& dialog, CornerEdgeMode mode, CommandId item) {
    // The mode must be set before the dialog appears, because one window serves both modes.
    dialog.prepareToShow(mode);
    ShowToolDialog(dialog, window, item);
}

}  // namespace

void ConnectCornerEdgeCommands(MainWindow& window) {
    auto* dialog = new CornerEdgeWindow(&window);
    // The mark is the corner item even when the edge item opens the dialog, so CornerEdgeWindowOf
    // has to search by that one.
    MarkDialogItem(dialog, CornerItem);
    dialog->runCommand = DialogSteps(window);
    CornerEdgeDialogState& s = cornerEdgeDialog();
    s.actions.cutOneCorner = CutOneCorner;
    // The state keeps a plain pointer to the dialog, so the question may be asked only while the
    // window lives.
    s.askAllCornersDistance = [dialog](std::string& text) { return dialog->askDistance(text); };
    window.connectCommand(CornerItem, [&window, dialog] {
        CmdShowCornerEdgeDialog(window, *dialog, CornerEdgeMode::OneCorner, CornerItem);
    });
    window.connectCommand(EdgeItem, [&window, dialog] {
        // The command runs first and the dialog opens after it has returned.
        CmdChamferEdge();
        CmdShowCornerEdgeDialog(window, *dialog, CornerEdgeMode::Edge, EdgeItem);
    });
    for (CommandId item : AllCornersItems)
        window.connectCommand(item, [] {
            // No object is chosen beforehand: the command starts from nil.
            Objektdaten* object = nullptr;
            CmdCutAllCorners(object);
            ResetPickState();
        });
}

CornerEdgeWindow* CornerEdgeWindowOf(const MainWindow& window) {
    return DialogOfItem<CornerEdgeWindow>(window, CornerItem);
}

}  // namespace kiv
