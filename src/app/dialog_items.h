#pragma once
// What every object dialog of the main window shares with its menu items: the
// item opens the dialog as a tool dialog with itself as the sender, so do the
// pop-up items of the same handler (the right-clicked object is then the
// chosen one), and a dialog is found by its item.

#include <QAction>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/tool_dialogs.h"

namespace kiv {

inline constexpr const char* DialogItemProperty = "kivMenuItem";

// The dialog remembers its own item, by which DialogOfItem finds it.
template <class Dialog> void MarkDialogItem(Dialog* dialog, const std::string& item) {
    dialog->setProperty(DialogItemProperty, QString::fromStdString(item));
}

// The item shows the dialog, prepared, through the command runner.
template <class Dialog> void OpenDialogFromItem(MainWindow& window, QAction* item, Dialog* dialog) {
    const std::string sender = item->objectName().toStdString();
    window.connectCommand(item, [&window, dialog, sender] {
        dialog->prepareToShow();
        ShowToolDialog(*dialog, window, sender);
    });
}

// Each item by name, of the main menu or a pop-up menu, runs the command with itself as the sender.
inline void ConnectItems(MainWindow& window, const std::vector<std::string>& items,
                         const std::function<void(const std::string& sender)>& command) {
    for (const std::string& item : items) window.connectCommand(item, [command, item] { command(item); });
}

// Each item by name shows the dialog, prepared, with itself as the sender.
template <class Dialog>
void OpenDialogFromItems(MainWindow& window, Dialog* dialog, const std::vector<std::string>& items) {
    ConnectItems(window, items, [&window, dialog](const std::string& sender) {
        dialog->prepareToShow();
        ShowToolDialog(*dialog, window, sender);
    });
}

template <class Dialog> Dialog* DialogOfItem(const MainWindow& window, const std::string& item) {
    for (Dialog* dialog : window.findChildren<Dialog*>())
        if (dialog->property(DialogItemProperty).toString().toStdString() == item) return dialog;
    return nullptr;
}

}  // namespace kiv
