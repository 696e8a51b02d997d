#include "app/formula_surface_dialog_commands.h"

#include "app/dialog_items.h"
#include "dialogs/formula_surface_dialogs.h"
#include "dialogs/hyperbolic_paraboloid_dialog.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/hyperbolic_paraboloid_window.h"

namespace kiv {

namespace {

// Made once, hidden, and shown again by every use of its item.
void Connect(MainWindow& window, const DialogDescription& description, FormDialog* dialog) {
    QAction* item = window.menuItem(QString::fromStdString(description.menuItem));
    if (!item) {
        delete dialog;
        return;
    }
    MarkDialogItem(dialog, description.menuItem);
    dialog->runCommand = DialogSteps(window);
    item->setEnabled(true);  // no rule: these surfaces can always be added
    OpenDialogFromItem(window, item, dialog);
}

}  // namespace

void ConnectFormulaSurfaceDialogs(MainWindow& window) {
    for (const DialogDescription* d : {&ParametricSurfaceDialog(), &GraphSurfaceDialog()})
        Connect(window, *d, new FormDialog(*d, &window));
    Connect(window, HyperbolicParaboloidDialog(), new HyperbolicParaboloidWindow(&window));
}

FormDialog* FormulaSurfaceDialogOfItem(const MainWindow& window, CommandId item) {
    return DialogOfItem<FormDialog>(window, item);
}

}  // namespace kiv
