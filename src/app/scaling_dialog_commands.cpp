#include "app/scaling_dialog_commands.h"

#include <QAction>
#include <QTimer>

#include "app/command_runner.h"
#include "app/main_window.h"
#include "app/tool_dialogs.h"
#include "core/preferences.h"
#include "dialogs/scaling_dialogs.h"
#include "dialogs/ui/object_change_dialog.h"

namespace kiv {

namespace {

const char* const DialogItemProperty = "kivMenuItem";

// The pop-up items that open the same dialog as the main-menu item.
std::vector<std::string> ItemsOf(const DialogDescription& d) {
    switch (ChangeOfDialog(d)) {
    case ObjectChange::Scale: return {d.menuItem, "skalierenxyz1", "skalierenxyz2", "skalierenxyz3"};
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
        dialog->setProperty(DialogItemProperty, QString::fromStdString(description->menuItem));
        for (const std::string& name : ItemsOf(*description))
            if (QAction* item = window.menuItem(QString::fromStdString(name))) {
                item->setEnabled(true);  // the menu's own rule asks for an object
                window.connectCommand(item, [&window, dialog, name] {
                    dialog->prepareToShow();
                    ShowToolDialog(*dialog, window, name);
                });
            }
    }
    for (const char* language : {"Deutsch1", "Englisch1"})
        if (QAction* item = window.menuItem(QString::fromLatin1(language)))
            QObject::connect(item, &QAction::triggered, &window, [&window] {
                QTimer::singleShot(0, &window, [&window] {  // after the switch itself has run
                    for (ObjectChangeDialog* dialog : window.findChildren<ObjectChangeDialog*>())
                        dialog->applyChangeLanguage(prefs().CurrentLanguage);
                });
            });
}

ObjectChangeDialog* ScalingDialogOfItem(const MainWindow& window, const std::string& item) {
    for (ObjectChangeDialog* dialog : window.findChildren<ObjectChangeDialog*>())
        if (dialog->property(DialogItemProperty).toString().toStdString() == item) return dialog;
    return nullptr;
}

}  // namespace kiv
