/*
 * Creates one dialog per description in the list, the conoid and the connecting torse, with the
 * main window as parent. Each dialog is marked with the name of its menu item, which is how
 * ConoidDialogOfItem finds it later.
 */
#include "app/conoid_dialog_commands.h"

#include "app/dialog_items.h"
#include "dialogs/director_surface_dialogs.h"
#include "ui/dialogs/connecting_torse_window.h"
#include "ui/dialogs/conoid_window.h"
#include "ui/dialogs/form_dialog.h"

namespace kiv {

void ConnectConoidDialogs(MainWindow& window) {
    // The choice of class below compares addresses, so ConoidDialog() must return the same object
    // at each call.
    for (const DialogDescription* description : {&ConoidDialog(), &ConnectingTorseDialog()}) {
        QAction* item = window.menuItem(QString::fromStdString(description->menuItem));
        // Without its menu item no dialog is made, and a later lookup gives nil.
        if (!item) continue;
        FormDialog* dialog = description == &ConoidDialog() ? static_cast<FormDialog*>(new ConoidWindow(&window))
                                                            : new ConnectingTorseWindow(&window);
        MarkDialogItem(dialog, description->menuItem);
        dialog->runCommand = DialogSteps(window);
        item->setEnabled(true);  // a surface can always be added
        OpenDialogFromItem(window, item, dialog);
    }
}

FormDialog* ConoidDialogOfItem(const MainWindow& window, CommandId item) {
    return DialogOfItem<FormDialog>(window, item);
}

}  // namespace kiv
