#include "app/solid_dialog_commands.h"

#include <QAction>
#include <QTimer>

#include "app/command_runner.h"
#include "app/main_window.h"
#include "app/tool_dialogs.h"
#include "core/preferences.h"
#include "dialogs/solid_dialogs.h"
#include "dialogs/ui/form_dialog.h"

namespace kiv {

namespace {

const char* const DialogItemProperty = "kivMenuItem";

}  // namespace

void ConnectSolidDialogs(MainWindow& window) {
    for (const DialogDescription* description : SolidDialogs()) {
        QAction* item = window.menuItem(QString::fromStdString(description->menuItem));
        if (!item) continue;
        // Made once, hidden, and shown again by every use of its item.
        auto* dialog = new FormDialog(*description, &window);
        dialog->setProperty(DialogItemProperty, QString::fromStdString(description->menuItem));
        dialog->runCommand = [&window](std::function<void()> command) { window.commands().run(std::move(command)); };
        const std::string sender = description->menuItem;
        item->setEnabled(true);  // no rule: a solid can always be added
        window.connectCommand(item, [&window, dialog, sender] {
            dialog->prepareToShow();
            ShowToolDialog(*dialog, window, sender); });
    }
    for (const char* language : {"Deutsch1", "Englisch1"})
        if (QAction* item = window.menuItem(QString::fromLatin1(language)))
            QObject::connect(item, &QAction::triggered, &window, [&window] {
                // After the switch itself has run.
                QTimer::singleShot(0, &window, [&window] {
                    for (FormDialog* dialog : window.findChildren<FormDialog*>())
                        dialog->applyLanguage(prefs().CurrentLanguage);
                });
            });
}

FormDialog* SolidDialogOfItem(const MainWindow& window, const std::string& item) {
    for (FormDialog* dialog : window.findChildren<FormDialog*>())
        if (dialog->property(DialogItemProperty).toString().toStdString() == item) return dialog;
    return nullptr;
}

}  // namespace kiv
