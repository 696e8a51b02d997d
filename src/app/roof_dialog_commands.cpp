/*
 * Builds the roof dialog once from its description, ties it to the menu item the description
 * names, and finds it again later through that same item.
 */
#include "app/roof_dialog_commands.h"

#include "app/dialog_items.h"
#include "dialogs/roof_dialog.h"
#include "ui/dialogs/form_dialog.h"

namespace kiv {

void ConnectRoofDialog(MainWindow& window) {
    const DialogDescription& description = RoofDialog();
    QAction* item = window.menuItem(QString::fromStdString(description.menuItem));
    // Without the menu item no dialog is created.
    if (!item) return;
    auto* dialog = new FormDialog(description, &window);
    MarkDialogItem(dialog, description.menuItem);
    dialog->runCommand = DialogSteps(window);
    item->setEnabled(true);  // a roof can always be added
    OpenDialogFromItem(window, item, dialog);
}

FormDialog* RoofDialogWindow(const MainWindow& window) {
    return DialogOfItem<FormDialog>(window, RoofDialog().menuItem);
}

}  // namespace kiv
