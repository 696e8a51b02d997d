#include "app/text_object_dialog_commands.h"

#include "app/command_runner.h"
#include "app/dialog_items.h"
#include "dialogs/ui/text_object_dialog.h"
#include "display/axes.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr const char* NewItem = "neuesTextobjekt1";
constexpr const char* ChangeItem = "ndern2";

}  // namespace

void ConnectTextObjectDialog(MainWindow& window) {
    // Made once, hidden, and shown again by every use of its items.
    auto* dialog = new TextObjectWindow(&window);
    MarkDialogItem(dialog, NewItem);
    dialog->runCommand = [&window](std::function<void()> command) { window.commands().run(std::move(command)); };
    ConnectItems(window, {NewItem, "neuestextobjekt2"}, [&window, dialog](const std::string& sender) {
        if (IsMultiViewLayout()) return;  // a text has no one place in several views
        ResetPickState();
        dialog->openForNew();
        dialog->prepareToShow();
        ShowToolDialog(*dialog, window, sender);
    });
    if (QAction* item = window.menuItem(QString::fromLatin1(NewItem))) item->setEnabled(true);  // its menu's rule decides
    // From the pop-up the right-clicked text object is the one loaded.
    ConnectItems(window, {ChangeItem, "ndern3"}, [&window, dialog](const std::string& sender) {
        if (IsMultiViewLayout()) return;
        dialog->openForChange();
        dialog->prepareToShow();
        ShowToolDialog(*dialog, window, sender);
        ResetPickState();  // after a text object picked beforehand was loaded
    });
}

TextObjectWindow* TextObjectDialogOf(const MainWindow& window) {
    return DialogOfItem<TextObjectWindow>(window, NewItem);
}

}  // namespace kiv
