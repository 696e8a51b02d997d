#include "app/plane_figure_dialog_commands.h"

#include "app/dialog_items.h"
#include "dialogs/plane_figure_dialogs.h"
#include "ui/dialogs/form_dialog.h"

namespace kiv {

void ConnectPlaneFigureDialogs(MainWindow& window) {
    for (const DialogDescription* description : PlaneFigureDialogs()) {
        QAction* item = window.menuItem(QString::fromStdString(description->menuItem));
        if (!item) continue;
        // Made once, hidden, and shown again by every use of its item.
        auto* dialog = new FormDialog(*description, &window);
        MarkDialogItem(dialog, description->menuItem);
        dialog->runCommand = DialogSteps(window);
        item->setEnabled(true);  // no rule: a figure can always be added
        OpenDialogFromItem(window, item, dialog);
    }
}

FormDialog* PlaneFigureDialogOfItem(const MainWindow& window, CommandId item) {
    return DialogOfItem<FormDialog>(window, item);
}

}  // namespace kiv
