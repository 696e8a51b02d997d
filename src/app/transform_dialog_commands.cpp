#include "app/transform_dialog_commands.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_runner.h"
#include "app/dialog_items.h"
#include "dialogs/transform_dialogs.h"
#include "dialogs/ui/transform_dialog.h"

namespace kiv {

namespace {

// The menu item first, then the pop-up items with the same handler.
struct DialogItems {
    const TransformDescription& dialog;
    std::vector<std::string> items;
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
          "zentrischeStreckung6", "zentrischeStreckung7", "N50"}},
        {MatrixDialog(), {"Matrix331", "Matrix1", "Matrix2", "Matrix3x31", "Matrix3x32", "Matrix3x33", "Matrix3"}},
        {RotationDialog(), {"Drehen1", "drehen2", "drehen3", "drehen4", "drehen5", "drehen6", "drehen7"}},
        {ScrewDialog(),
         {"Verschrauben1", "verschrauben2", "verschrauben3", "verschrauben4", "verschrauben5", "verschrauben6",
          "schrauben1"}},
        {MotionDialog(), {"Bewegen1", "bewegen2", "bewegen3", "bewegen4", "bewegen5", "bewegen6", "bewegen7"}},
    };
}

}  // namespace

void ConnectTransformDialogs(MainWindow& window) {
    for (const DialogItems& entry : AllItems()) {
        // Made once, hidden, and shown again by every use of its items.
        auto* dialog = new TransformDialog(entry.dialog, &window);
        MarkDialogItem(dialog, entry.dialog.form.menuItem);
        dialog->runCommand = [&window](std::function<void()> command) { window.commands().run(std::move(command)); };
        if (QAction* item = window.menuItem(QString::fromStdString(entry.items.front())))
            item->setEnabled(true);  // the menu's own rule asks for an object
        OpenDialogFromItems(window, dialog, entry.items);
    }
}

TransformDialog* TransformDialogOfItem(const MainWindow& window, const std::string& item) {
    return DialogOfItem<TransformDialog>(window, item);
}

}  // namespace kiv
