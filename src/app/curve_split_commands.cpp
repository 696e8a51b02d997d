/*
 * Creates the single dialog for splitting along a curve and lets the main menu item and four
 * pop-up items open it. Each opening prepares the dialog anew and passes on the item that was
 * used.
 */
#include "app/curve_split_commands.h"

#include "app/dialog_items.h"
#include "commands/command_id.h"
#include "dialogs/curve_split_dialog.h"
#include "ui/dialogs/curve_split_window.h"

namespace kiv {

void ConnectCurveSplitCommands(MainWindow& window) {
    // Made once, hidden, and shown again by every item.
    auto* dialog = new CurveSplitWindow(&window);
    dialog->runCommand = DialogSteps(window);
    // The mark and the search in CurveSplitWindowOf must use the same name, whichever item opened
    // the dialog.
    MarkDialogItem(dialog, CurveSplitDialog().menuItem);
    OpenDialogFromItems(window, dialog,
                        {DescribedItem(CurveSplitDialog().menuItem), CommandId::SolidPopupCutAlongCurve,
                         CommandId::FacedObjectPopupCutAlongCurve, CommandId::PolylinePopupCutAlongCurve,
                         CommandId::SegmentPopupCutAlongCurve});
}

CurveSplitWindow* CurveSplitWindowOf(const MainWindow& window) {
    return DialogOfItem<CurveSplitWindow>(window, CurveSplitDialog().menuItem);
}

}  // namespace kiv
