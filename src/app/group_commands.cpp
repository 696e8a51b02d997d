#include "app/group_commands.h"

#include <array>

#include "app/command_runner.h"
#include "app/dialog_items.h"
#include "commands/command_envelopes.h"
#include "commands/group_commands.h"
#include "commands/group_list_box.h"
#include "commands/group_menu_commands.h"
#include "commands/ui/groups_dialog.h"
#include "core/groups.h"
#include "core/preferences.h"
#include "platform/display_services.h"

namespace kiv {

namespace {

constexpr const char* ManagementItem = "GruppenLayersManagement1";
// Also the groups panel's line-width icon.
constexpr const char* LineWidthItem = "Linienstrkendern5";
// The main menu's item and the object pop-ups' items that move objects into another group.
constexpr const char* ChangeGroupItems[] = {"Gruppe1",         "Gruppewechseln1", "Gruppewechseln2", "Gruppewechseln3",
                                            "Gruppewechseln4", "Gruppewechseln5", "Gruppewechseln6"};
// In the order of GroupMenuItem; the restyling items have no command here.
constexpr std::array<const char*, GroupMenuItemCount> Items = {
    "neueGruppe1", "Gruppeaktivieren1", "Gruppeumbenennen1", "ausblenden8", "restlicheGruppenausblenden1",
    "einblenden1", "lschen8", "wechseln1", "speichern5", nullptr, nullptr, nullptr, "sperren", "entsperren"};

void ShowModelChange(MainWindow& window) {
    displayServices().setActiveGroupHint(ActiveGroupHint());
    window.updateMenuState();
}

// The chosen group alone is shown while the project is saved; then every
// group again.
void SaveGroup(MainWindow& window, const std::string& name) {
    FadeOutGroup(FadeOutTheOthers, name);
    window.saveProjectAs();
    const int active = GroupNumber(name);
    for (const std::string& group : std::vector<std::string>(groups().names)) FadeInGroup(group);
    ActivateGroup(active);
}

void RunItem(MainWindow& window, int item) {
    const std::string name = RunGroupMenuItem(item);
    if (item == SaveGroupItem && !name.empty()) SaveGroup(window, name);
    ShowModelChange(window);
}

}  // namespace

void ConnectGroupCommands(MainWindow& window) {
    for (int i = 0; i < GroupMenuItemCount; ++i)
        if (Items[static_cast<size_t>(i)])
            if (QAction* item = window.menuItem(QString::fromLatin1(Items[static_cast<size_t>(i)])))
                window.connectCommand(item, [&window, i] { RunItem(window, i); });
    for (const char* name : ChangeGroupItems)
        window.connectCommand(std::string(name), [&window, name] {
            RunOnObjectSet(ChangeGroupOfObjects, name, true);
            ShowModelChange(window);
        });
    window.connectCommand(std::string(LineWidthItem), [&window] {
        RunGroupRestyleItem(LineWidthGroupItem, {});
        ShowModelChange(window);
    });
    QAction* management = window.menuItem(QString::fromLatin1(ManagementItem));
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
