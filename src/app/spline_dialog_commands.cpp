/*
 * Builds one SplineDialog as a child of the window and marks it with its menu item's name, by
 * which SplineDialogOf finds it again.
 */
#include "app/spline_dialog_commands.h"

#include "app/dialog_items.h"
#include "dialogs/spline_dialog_description.h"
#include "ui/dialogs/spline_dialog.h"

namespace kiv {

void ConnectSplineDialog(MainWindow& window) {
    const std::string name = SplineDialogDescription().menuItem;
    QAction* item = window.menuItem(QString::fromStdString(name));
    // Without the menu item no dialog is made either.
    if (!item) return;
    auto* dialog = new SplineDialog(&window);
    MarkDialogItem(dialog, name);
    dialog->runCommand = DialogSteps(window);
    OpenDialogFromItem(window, item, dialog);
}

SplineDialog* SplineDialogOf(const MainWindow& window) {
    return DialogOfItem<SplineDialog>(window, SplineDialogDescription().menuItem);
}

}  // namespace kiv
