#include "app/scaling_dialog_commands.h"

#include "app/command_runner.h"
#include "app/dialog_items.h"
#include "dialogs/scaling_dialogs.h"
#include "dialogs/ui/object_change_dialog.h"

namespace kiv {

namespace {

// The pop-up items that open the same dialog as the main-menu item.
std::vector<std::string> ItemsOf(const DialogDescription& d) {
    switch (ChangeOfDialog(d)) {
    case ObjectChange::Scale:
        return {d.menuItem, "skalierenxyz1", "skalierenxyz2", "skalierenxyz3", "skalierenxyz4", "verschieben3"};
    case ObjectChange::ScaleXy: return {d.menuItem, "skalierenxy3", "skalierenxy4", "skalierenxy5"};
    case ObjectChange::Shear: return {d.menuItem, "Scherung3", "Scherung4", "Scherung5"};
    }
    return {d.menuItem};
}

}  // namespace

void ConnectScalingDialogs(MainWindow& window) {
    auto run = [&window](std::function<void()> command) { window.commands().run(std::move(command)); };
    for (const DialogDescription* description : ScalingDialogs()) {
        // Made once, hidden, and shown again by every use of its items.
        auto* dialog = new ObjectChangeDialog(*description, run, &window);
        MarkDialogItem(dialog, description->menuItem);
        if (QAction* item = window.menuItem(QString::fromStdString(description->menuItem)))
            item->setEnabled(true);  // the menu's own rule asks for an object
        OpenDialogFromItems(window, dialog, ItemsOf(*description));
    }
}

ObjectChangeDialog* ScalingDialogOfItem(const MainWindow& window, const std::string& item) {
    return DialogOfItem<ObjectChangeDialog>(window, item);
}

}  // namespace kiv
