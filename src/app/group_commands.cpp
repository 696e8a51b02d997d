/*
 * Connects the items that create, change, hide, save and manage groups to their commands. The menu
 * handlers end in ShowModelChange, so that the active group's hint and the menu states follow the
 * model; the management dialog reaches the same function through its modelChanged callback. Saving
 * a group is the one command completed here, because it needs the window's own save.
 */
#include "app/group_commands.h"

#include <array>

#include "app/command_runner.h"
#include "app/dialog_items.h"
#include "commands/command_envelopes.h"
#include "commands/command_id.h"
#include "commands/group_commands.h"
#include "commands/group_list_box.h"
#include "commands/group_menu_commands.h"
#include "core/groups.h"
#include "core/preferences.h"
#include "platform/display_services.h"
#include "ui/groups/groups_dialog.h"

namespace kiv {

namespace {

constexpr CommandId ManagementItem = CommandId::LayersManagement;
// Also the groups panel's line-width icon.
constexpr CommandId LineWidthItem = CommandId::ChangeLayerLineWidth;
// The main menu's item and the object pop-ups' items that move objects into another group.
constexpr CommandId ChangeGroupItems[] = {
    CommandId::ChangeLayer,           CommandId::SolidPopupChangeLayer,    CommandId::FacedObjectPopupChangeLayer,
    CommandId::PointPopupChangeLayer, CommandId::PolylinePopupChangeLayer, CommandId::SegmentPopupChangeLayer,
    CommandId::TextPopupChangeLayer};
// In the order of GroupMenuItem; the restyling items have no command here.
constexpr std::array<CommandId, GroupMenuItemCount> Items = {
    CommandId::NewLayer,           CommandId::ActivateLayer, CommandId::RenameLayer, CommandId::FadeOutLayer,
    CommandId::FadeOutOtherLayers, CommandId::FadeInLayer,   CommandId::DeleteLayer, CommandId::SwitchLayer,
    CommandId::SaveLayer,          CommandId::None,          CommandId::None,        CommandId::None,
    CommandId::LockLayer,          CommandId::UnlockLayer};

// Call this after the change: the hint is composed from the state at that moment.
void ShowModelChange(MainWindow& window) {
    displayServices().setActiveGroupHint(ActiveGroupHint());
    window.updateMenuState();
}

// The chosen group alone is shown while the project is saved; then every
// group again.
void SaveGroup(MainWindow& window, const std::string& name) {
    // The other groups must be hidden before the save starts and may return only once
    // saveProjectAs is back.
    FadeOutGroup(FadeOutTheOthers, name);
    window.saveProjectAs();
    const int active = GroupNumber(name);
    // Loops over a copy of the names, so a change to the group list while fading in cannot upset
    // the loop. Groups that were hidden before the save are shown as well.
    for (const std::string& group : std::vector<std::string>(groups().names)) FadeInGroup(group);
    // The saved group becomes the active one, whichever was active before.
    ActivateGroup(active);
}

// RunGroupMenuItem returns a group name; for the save item an empty one means that nothing is
// saved. The display is refreshed in either case.
void RunItem(MainWindow& window, int item) {
    const std::string name = RunGroupMenuItem(item);
    if (item == SaveGroupItem && !name.empty()) SaveGroup(window, name);
    ShowModelChange(window);
}

}  // namespace

// Items is indexed by the number RunGroupMenuItem expects, so i serves for both. Entries with None
// and items the window does not have are passed over.
void ConnectGroupCommands(MainWindow& window) {
    for (int i = 0; i < GroupMenuItemCount; ++i)
        if (Items[static_cast<size_t>(i)] != CommandId::None)
            if (QAction* item = window.menuItem(Items[static_cast<size_t>(i)]))
                window.connectCommand(item, [&window, i] { RunItem(window, i); });
    for (CommandId name : ChangeGroupItems)
        window.connectCommand(name, [&window, name] {
            // The item's own id goes along, so the command knows whether the main menu or one of
            // the pop-ups started it.
            RunOnObjectSet(ChangeGroupOfObjects, name, true);
            ShowModelChange(window);
        });
    window.connectCommand(LineWidthItem, [&window] {
        RunGroupRestyleItem(LineWidthGroupItem, {});
        ShowModelChange(window);
    });
    QAction* management = window.menuItem(ManagementItem);
    // The handlers above stay connected even when there is no management item; only the dialog is
    // left out.
    if (!management) return;
    auto* dialog = new GroupsDialog(&window);
    MarkDialogItem(dialog, ManagementItem);
    dialog->saveProject = [&window] { window.saveProjectAs(); };
    dialog->modelChanged = [&window] { ShowModelChange(window); };
    management->setEnabled(true);  // no rule: the groups can always be managed
    OpenDialogFromItem(window, management, dialog);
}

GroupsDialog* GroupsDialogOf(const MainWindow& window) { return DialogOfItem<GroupsDialog>(window, ManagementItem); }

}  // namespace kiv
