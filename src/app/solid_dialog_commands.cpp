#include "app/solid_dialog_commands.h"

#include "app/dialog_items.h"
#include "dialogs/solid_dialogs.h"
#include "ui/dialogs/form_dialog.h"

namespace kiv {

void ConnectSolidDialogs(MainWindow& window) {
    for (const DialogDescription* description : SolidDialogs()) {
        QAction* item = window.menuItem(QString::fromStdString(description->menuItem));
        if (!item) continue;
        // Made once, hidden, and shown again by every use of its item.
        auto* dialog = new FormDialog(*description, &window);
        MarkDialogItem(dialog, description->menuItem);
        dialog->runCommand = DialogSteps(window);
        item->setEnabled(true);  // no rule: a solid can always be added
        OpenDialogFromItem(window, item, dialog);
    }
}

FormDialog* SolidDialogOfItem(const MainWindow& window, CommandId item) {
    return DialogOfItem<FormDialog>(window, item);
}

}  // namespace kiv
