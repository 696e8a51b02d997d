/*
 * Ties the free-form surface's menu item to one dialog, made once as a child of the main window
 * and found again through the same item name.
 */
#include "app/freeform_dialog_commands.h"

#include "app/dialog_items.h"
#include "app/main_window.h"
#include "dialogs/freeform_dialog_description.h"
#include "ui/dialogs/freeform_dialog.h"

namespace kiv {

void ConnectFreeFormDialog(MainWindow& window) {
    const std::string name = FreeFormDialogDescription().menuItem;
    QAction* item = window.menuItem(QString::fromStdString(name));
    // Checked before the dialog is made, so none exists without an item.
    if (!item) return;
    auto* dialog = new FreeFormDialog(&window);
    MarkDialogItem(dialog, name);
    dialog->runCommand = DialogSteps(window);
    OpenDialogFromItem(window, item, dialog);
}

FreeFormDialog* FreeFormDialogOf(const MainWindow& window) {
    return DialogOfItem<FreeFormDialog>(window, FreeFormDialogDescription().menuItem);
}

}  // namespace kiv
