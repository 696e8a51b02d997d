#include "app/scaling_dialog_commands.h"

#include "app/dialog_items.h"
#include "commands/command_id.h"
#include "dialogs/scaling_dialogs.h"
#include "ui/dialogs/object_change_dialog.h"

namespace kiv {

namespace {

// The pop-up items that open the same dialog as the main-menu item.
std::vector<CommandId> ItemsOf(const DialogDescription& d) {
    const CommandId item = DescribedItem(d.menuItem);
    switch (ChangeOfDialog(d)) {
    case ObjectChange::Scale:
        return {item,
                CommandId::FacedObjectPopupScaleXYZ,
                CommandId::SolidPopupScaleXYZ,
                CommandId::PolylinePopupScaleXYZ,
                CommandId::PointPopupScaleXYZ,
                CommandId::SegmentPopupScaleXYZ};
    case ObjectChange::ScaleXy:
        return {item, CommandId::SolidPopupScaleXY, CommandId::FacedObjectPopupScaleXY,
                CommandId::PolylinePopupScaleXY};
    case ObjectChange::Shear:
        return {item, CommandId::SolidPopupShear, CommandId::FacedObjectPopupShear, CommandId::PolylinePopupShear};
    }
    return {item};
}

}  // namespace

void ConnectScalingDialogs(MainWindow& window) {
    auto run = DialogSteps(window);
    for (const DialogDescription* description : ScalingDialogs()) {
        // Made once, hidden, and shown again by every use of its items.
        auto* dialog = new ObjectChangeDialog(*description, run, &window);
        MarkDialogItem(dialog, description->menuItem);
        if (QAction* item = window.menuItem(QString::fromStdString(description->menuItem)))
            item->setEnabled(true);  // the menu's own rule asks for an object
        OpenDialogFromItems(window, dialog, ItemsOf(*description));
    }
}

ObjectChangeDialog* ScalingDialogOfItem(const MainWindow& window, CommandId item) {
    return DialogOfItem<ObjectChangeDialog>(window, item);
}

}  // namespace kiv
