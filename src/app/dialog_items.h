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
#include <utility>
#include <vector>

#include "app/command_controls.h"
#include "app/command_runner.h"
#include "app/main_window.h"
#include "app/tool_dialogs.h"

namespace kiv {

inline constexpr const char* DialogItemProperty = "kivMenuItem";

// The item a dialog description names by its control name; None for an unknown name.
inline CommandId DescribedItem(const std::string& menuItem) {
    const CommandRow* row = FindCommandByName(menuItem);
    return row ? row->id : CommandId::None;
}

// The dialog remembers its own item, by which DialogOfItem finds it.
template <class Dialog>
void MarkDialogItem(Dialog* dialog, CommandId item) {
    dialog->setProperty(DialogItemProperty, ControlName(item));
}
// The same for a dialog opened by a control of the window that is no menu item,
// or by the item a dialog description names by its control name.
template <class Dialog>
void MarkDialogItem(Dialog* dialog, const char* control) {
    dialog->setProperty(DialogItemProperty, QString::fromLatin1(control));
}
template <class Dialog>
void MarkDialogItem(Dialog* dialog, const std::string& control) {
    dialog->setProperty(DialogItemProperty, QString::fromStdString(control));
}

// A tool dialog's picks (and an OK that runs a command) go through the command
// runner as the dialog's steps: a waiting pick that one ends keeps its choice.
inline std::function<void(std::function<void()>)> DialogSteps(MainWindow& window) {
    return [&window](std::function<void()> step) { window.commands().runDialogStep(std::move(step)); };
}

// The item shows the dialog, prepared, through the command runner.
template <class Dialog> void OpenDialogFromItem(MainWindow& window, QAction* item, Dialog* dialog) {
    const CommandId sender = CommandOfControl(*item);
    window.connectCommand(item, [&window, dialog, sender] {
        dialog->prepareToShow();
        ShowToolDialog(*dialog, window, sender);
    });
}

// Each item, of the main menu or a pop-up menu, runs the command with itself as the sender.
inline void ConnectItems(MainWindow& window, const std::vector<CommandId>& items,
                         const std::function<void(CommandId sender)>& command) {
    for (CommandId item : items) window.connectCommand(item, [command, item] { command(item); });
}

// Each item shows the dialog, prepared, with itself as the sender.
template <class Dialog>
void OpenDialogFromItems(MainWindow& window, Dialog* dialog, const std::vector<CommandId>& items) {
    ConnectItems(window, items, [&window, dialog](CommandId sender) {
        dialog->prepareToShow();
        ShowToolDialog(*dialog, window, sender);
    });
}

template <class Dialog>
Dialog* DialogOfControl(const MainWindow& window, const QString& control) {
    for (Dialog* dialog : window.findChildren<Dialog*>())
        if (dialog->property(DialogItemProperty).toString() == control) return dialog;
    return nullptr;
}

template <class Dialog>
Dialog* DialogOfItem(const MainWindow& window, CommandId item) {
    return DialogOfControl<Dialog>(window, ControlName(item));
}

template <class Dialog>
Dialog* DialogOfItem(const MainWindow& window, const char* control) {
    return DialogOfControl<Dialog>(window, QString::fromLatin1(control));
}

template <class Dialog>
Dialog* DialogOfItem(const MainWindow& window, const std::string& control) {
    return DialogOfControl<Dialog>(window, QString::fromStdString(control));
}

}  // namespace kiv
