/*
 * Runs a group menu item as a chain: a check of the model, the choice of a group in the dialog, a
 * check of that group's states, then the command and a redraw. The item number selects the title,
 * the precondition, the flag and the dialog mode along the way. Saving and the restyling items
 * stop after the checks and hand back the group's name. For restyling, RunGroupRestyleItem goes on
 * from there with the group's objects as a preset selection.
 */
#include "commands/group_menu_commands.h"

#include <array>

#include "commands/group_commands.h"
#include "commands/group_list_box.h"
#include "commands/group_states.h"
#include "commands/line_width_command.h"
#include "core/groups.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "dialogs/form_services.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

// Indexed by GroupMenuItem, so the rows must keep the order of the enum; an item inserted there
// needs its row at the same place here.
constexpr std::array<TextPair, GroupMenuItemCount> Titles = {{
    {"! new layer", "! neue Gruppe"},
    {"! activate layer", "! Gruppe aktivieren"},
    {"! change name of layer", "! Gruppe umbenennen"},
    {"! fade out layer", "! Gruppe ausblenden"},
    {"! fade out the other layers", "! restliche Gruppen ausblenden"},
    {"! fade in layer", "! Gruppe einblenden"},
    {"! delete layer", "! Gruppe löschen"},
    {"! change layer", "! Gruppe wechseln"},
    {"! save layer", "! Gruppe speichern"},
    {"! change color", "! Farbe ändern"},
    {"! change line size", "! Linienstärke ändern"},
    {"! set transparency (VRML)", "! Transparenz einstellen"},
    {"! block layer", "! Gruppe sperren"},
    {"! unblock layer", "! Gruppe entsperren"},
}};
constexpr TextPair SourceCaption = {"select source layer", "wähle Quellgruppe"};
constexpr TextPair DestinationCaption = {"select destination layer", "wähle Zielgruppe"};

int GroupCount() { return static_cast<int>(groups().names.size()); }
bool ObjectsExist() { return model().ObjectCount + model().TextObjectCount > 0; }
bool ObjectsVisible() { return model().ObjectCount - model().HiddenObjectCount > 0; }

// What must hold before the dialog is shown at all.
bool Precondition(int item) {
    switch (item) {
    case NewGroupItem:
    case RenameGroupItem: return true;
    case SaveGroupItem:
    case ColourGroupItem:
    case LineWidthGroupItem:
    case TransparencyGroupItem: return ObjectsExist();
    case LockGroupItem:
    case UnlockGroupItem: return ObjectsExist() && GroupCount() > 1;
    // The remaining items, such as fading out, deleting or moving, make sense only beside a second
    // group.
    default: return GroupCount() > 1;
    }
}

// The states flag each item needs; -1 for none.
int FlagOf(int item) {
    switch (item) {
    case RenameGroupItem: return GroupRename;
    case FadeOutGroupItem: return GroupFadeOut;
    case FadeOutOtherGroupsItem: return GroupFadeOutRest;
    case FadeInGroupItem: return GroupFadeIn;
    case DeleteGroupItem: return GroupDelete;
    case ChangeGroupItem: return GroupMove;
    case LockGroupItem: return GroupLock;
    case UnlockGroupItem: return GroupUnlock;
    case SaveGroupItem:
    case ColourGroupItem:
    case LineWidthGroupItem:
    case TransparencyGroupItem: return GroupSaveOrRestyle;
    // New and activate have no flag here because their commands check for themselves: NewGroup
    // refuses an empty or listed name, ActivateGroup a locked or unknown group.
    default: return -1;
    }
}

bool Allowed(int item, const std::string& group, const std::string& typed) {
    const int flag = FlagOf(item);
    if (flag < 0) return true;
    // GroupMenuStates counts single flags from 1, since 0 asks for all of them, but the result is
    // indexed from 0. GroupRename is 4, so 5 is passed and element 4 is read.
    return GroupMenuStates(flag + 1, GroupNumber(group), GroupCount(), group, typed)[static_cast<size_t>(flag)];
}

GroupChoiceMode ModeOf(int item) {
    if (item == NewGroupItem) return GroupChoiceMode::NewName;
    return item == RenameGroupItem ? GroupChoiceMode::Rename : GroupChoiceMode::Choose;
}

void ShowActiveGroup() {
    displayServices().setActiveGroupHint(ActiveGroupHint());
    SetStatusText(ObjectsVisible() ? ModelStatusText() : NoObjectsStatusText());
}

void Redraw() {
    if (ObjectsVisible()) RegenerateScene(nullptr);
    displayServices().updateMenuState();
}

// Runs the items that can be finished here and returns an empty string for them. A name in return
// means that the caller still has the work to do.
std::string Act(int item, const GroupChoice& choice, const std::string& destination) {
    const std::string& name = choice.group;
    const int n = GroupNumber(name);
    switch (item) {
    case NewGroupItem: NewGroup(choice.newName); break;
    case ActivateGroupItem:
        // The label and status text change only on success, so a refused group leaves the display
        // as it was.
        if (ActivateGroup(n)) ShowActiveGroup();
        break;
    case RenameGroupItem:
        if (RenameGroup(n, choice.newName)) ShowActiveGroup();
        break;
    case FadeOutGroupItem: FadeOutGroup(FadeOutTheGroup, name); break;
    case FadeOutOtherGroupsItem:
        FadeOutGroup(FadeOutTheOthers, name);
        ShowActiveGroup();
        break;
    case FadeInGroupItem:
        FadeInGroup(name);
        ClearDisplayList();
        ShowActiveGroup();
        break;
    case DeleteGroupItem: DeleteGroupWithObjects(name); break;
    case ChangeGroupItem: MoveGroupObjects(n, destination); break;
    case LockGroupItem: SetGroupLock(n, true); break;
    case UnlockGroupItem: SetGroupLock(n, false); break;
    // Returns ahead of Redraw, since nothing in the model has changed yet.
    default: return name;  // the caller goes on
    }
    Redraw();
    return {};
}

}  // namespace

std::string GroupMenuTitle(int item) {
    if (item < 0 || item >= GroupMenuItemCount) return "!";
    return CurrentText(Titles[static_cast<size_t>(item)]);
}

std::string RunGroupMenuItem(int item) {
    // Each refusal and each Esc below gives the same empty string as a finished command, so the
    // result does not tell a caller which of them happened.
    if (item < 0 || item >= GroupMenuItemCount || !Precondition(item)) return {};
    const bool change = item == ChangeGroupItem;
    const GroupChoice choice =
        ui().chooseGroup({GroupMenuTitle(item), change ? CurrentText(SourceCaption) : "", ModeOf(item)});
    if (!choice.ok) return {};
    // A new name has no listed group behind it; in the other modes the choice must be one, because
    // its number is used from here on.
    if (ModeOf(item) != GroupChoiceMode::NewName && GroupNumber(choice.group) < 1) return {};
    std::string destination;
    if (change) {
        const GroupChoice second = ui().chooseGroup({GroupMenuTitle(item), CurrentText(DestinationCaption), {}});
        if (!second.ok) return {};
        destination = second.group;
    }
    // The states are asked about the name as it will be stored: a rename typed as "Dach 1" is
    // tested as "Dach1". A move is tested with its destination, and the other items with an empty
    // name.
    const std::string typed = item == RenameGroupItem ? CleanGroupName(choice.newName) : destination;
    if (!Allowed(item, choice.group, typed)) return {};
    return Act(item, choice, destination);
}

void RestyleGroup(int item, int n, const TransparencyQuestion& ask) {
    // Other items leave before the selection is touched.
    if (item != ColourGroupItem && item != LineWidthGroupItem && item != TransparencyGroupItem) return;
    SelectGroupObjects(n);
    if (!model().SelectionHead) return;
    // Marks the selected objects as already chosen for the command that follows.
    prefs().SelectionPreset = 1;
    if (item == ColourGroupItem) CmdChangeObjectColour();
    else if (item == LineWidthGroupItem) CmdChangeLineThickness();
    else if (ask) CmdChangeTransparency(ask);
    // Runs even when there was no transparency question to ask. A preset flag left at 1 would make
    // a later command such as ChangeGroupOfObjects skip its picking.
    prefs().SelectionPreset = 0;
    ClearSelection();
    ResetPickState();
}

void RunGroupRestyleItem(int item, const TransparencyQuestion& ask) {
    // The save item returns a name as well, but RestyleGroup ignores it.
    const std::string name = RunGroupMenuItem(item);
    if (!name.empty()) RestyleGroup(item, GroupNumber(name), ask);
}

}  // namespace kiv
