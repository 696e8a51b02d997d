#include "app/transform_dialog_commands.h"

#include <QAction>
#include <QTimer>
#include <vector>

#include "app/main_window.h"
#include "app/tool_dialogs.h"
#include "core/preferences.h"
#include "dialogs/transform_dialogs.h"
#include "dialogs/ui/transform_dialog.h"

namespace kiv {

namespace {

const char* const DialogItemProperty = "kivMenuItem";

// The menu item first, then the pop-up items with the same handler.
struct DialogItems {
    const TransformDescription& dialog;
    std::vector<const char*> items;
};

std::vector<DialogItems> AllItems() {
    return {
        {TranslationDialog(),
         {"Schieben1", "verschieben1", "verschieben2", "verschieben4", "verschieben5", "verschieben6", "verschieben7"}},
        {MirrorDialog(),
         {"SpiegelnanEbene1", "soiegelnanEbene1", "soiegelnanEbene2", "spiegelnanEbene2", "spiegelnanEbene3",
          "spiegelnanEbene4", "spiegelnanEbene5"}},
        {DilationDialog(),
         {"zentrischeStreckung1", "zentrischeStreckung3", "zentrischeStreckung4", "zentrischeStreckung5",
          "zentrischeStreckung6", "zentrischeStreckung7"}},
        {MatrixDialog(), {"Matrix331", "Matrix1", "Matrix2", "Matrix3x31", "Matrix3x32", "Matrix3x33", "Matrix3"}},
    };
}

}  // namespace

void ConnectTransformDialogs(MainWindow& window) {
    for (const DialogItems& entry : AllItems()) {
        // Made once, hidden, and shown again by every use of its items.
        auto* dialog = new TransformDialog(entry.dialog, &window);
        dialog->setProperty(DialogItemProperty, QString::fromStdString(entry.dialog.form.menuItem));
        for (const char* name : entry.items) {
            QAction* item = window.menuItem(QString::fromLatin1(name));
            if (!item) continue;
            const std::string sender = name;
            window.connectCommand(item, [&window, dialog, sender] {
                dialog->prepareToShow();
                ShowToolDialog(*dialog, window, sender);
            });
        }
    }
    for (const char* language : {"Deutsch1", "Englisch1"})
        if (QAction* item = window.menuItem(QString::fromLatin1(language)))
            QObject::connect(item, &QAction::triggered, &window, [&window] {
                QTimer::singleShot(0, &window, [&window] {
                    for (TransformDialog* dialog : window.findChildren<TransformDialog*>())
                        dialog->applyLanguage(prefs().CurrentLanguage);
                });
            });
}

TransformDialog* TransformDialogOfItem(const MainWindow& window, const std::string& item) {
    for (TransformDialog* dialog : window.findChildren<TransformDialog*>())
        if (dialog->property(DialogItemProperty).toString().toStdString() == item) return dialog;
    return nullptr;
}

}  // namespace kiv
