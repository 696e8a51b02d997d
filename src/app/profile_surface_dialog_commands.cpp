#include "app/profile_surface_dialog_commands.h"

#include "app/dialog_items.h"
#include "dialogs/profile_surface_dialog.h"
#include "ui/dialogs/profile_surface_window.h"

namespace kiv {

void ConnectProfileSurfaceDialog(MainWindow& window) {
    const std::string& name = ProfileSurfaceDialog().menuItem;
    QAction* item = window.menuItem(QString::fromStdString(name));
    if (!item) return;
    // Made once, hidden, and shown again by every use of its item.
    auto* dialog = new ProfileSurfaceWindow(&window);
    MarkDialogItem(dialog, name);
    dialog->runCommand = DialogSteps(window);
    item->setEnabled(true);  // a surface can always be added
    OpenDialogFromItem(window, item, dialog);
}

ProfileSurfaceWindow* ProfileSurfaceDialogOfItem(const MainWindow& window) {
    return DialogOfItem<ProfileSurfaceWindow>(window, ProfileSurfaceDialog().menuItem);
}

}  // namespace kiv
