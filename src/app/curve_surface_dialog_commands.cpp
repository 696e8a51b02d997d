/*
 * Creates a dialog for each surface over guide curves whose menu item exists, and connects it to
 * that item. Most are plain forms built from their description; the cylinder and the translation
 * surface need classes of their own. All are then marked, connected and opened in the same way.
 */
#include "app/curve_surface_dialog_commands.h"

#include "app/dialog_items.h"
#include "dialogs/curve_surface_dialogs.h"
#include "ui/dialogs/cylinder_dialog.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/translation_surface_window.h"

namespace kiv {

void ConnectCurveSurfaceDialogs(MainWindow& window) {
    for (const DialogDescription* description :
         {&RevolutionSurfaceDialog(), &HelicalSurfaceDialog(), &TorseDialog(), &CylinderSurfaceDialog(),
          &ConeSurfaceDialog(), &TranslationSurfaceDialog()}) {
        QAction* item = window.menuItem(QString::fromStdString(description->menuItem));
        if (!item) continue;
        // Made once, hidden, and shown again by every use of its item.
        FormDialog* dialog = nullptr;
        // The comparison is by address, so the description functions must return the same object
        // at each call.
        if (description == &CylinderSurfaceDialog()) {
            dialog = new CylinderDialog(*description, &window);
        } else if (description == &TranslationSurfaceDialog()) {
            auto* translation = new TranslationSurfaceWindow(&window);
            // Triggering the item runs the whole opening again, with preparation and sender,
            // instead of merely making the window visible.
            translation->showAgain = [item] { item->trigger(); };  // placed as its item places it
            dialog = translation;
        } else {
            dialog = new FormDialog(*description, &window);
        }
        // Without this mark CurveSurfaceDialogOfItem would not find the dialog.
        MarkDialogItem(dialog, description->menuItem);
        dialog->runCommand = DialogSteps(window);
        item->setEnabled(true);  // a surface can always be added
        OpenDialogFromItem(window, item, dialog);
    }
}

FormDialog* CurveSurfaceDialogOfItem(const MainWindow& window, CommandId item) {
    return DialogOfItem<FormDialog>(window, item);
}

}  // namespace kiv
