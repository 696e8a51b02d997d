#include "app/text_object_dialog_commands.h"

#include "app/dialog_items.h"
#include "commands/command_id.h"
#include "display/axes.h"
#include "platform/pick_state.h"
#include "ui/dialogs/text_object_dialog.h"

namespace kiv {

namespace {

constexpr CommandId NewItem = CommandId::NewTextObject;
constexpr CommandId ChangeItem = CommandId::ChangeTextObject;

}  // namespace

void ConnectTextObjectDialog(MainWindow& window) {
    // Made once, hidden, and shown again by every use of its items.
    auto* dialog = new TextObjectWindow(&window);
    MarkDialogItem(dialog, NewItem);
    dialog->runCommand = DialogSteps(window);
    ConnectItems(window, {NewItem, CommandId::TextPopupNewTextObject}, [&window, dialog](CommandId sender) {
        if (IsMultiViewLayout()) return;  // a text has no one place in several views
        ResetPickState();
        dialog->openForNew();
        dialog->prepareToShow();
        ShowToolDialog(*dialog, window, sender);
    });
    if (QAction* item = window.menuItem(NewItem)) item->setEnabled(true);  // its menu's rule decides
    // From the pop-up the right-clicked text object is the one loaded.
    ConnectItems(window, {ChangeItem, CommandId::TextPopupChange}, [&window, dialog](CommandId sender) {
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
