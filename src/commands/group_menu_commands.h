#pragma once
// The items of the group menu and the icons of the groups panel: each asks for
// the group in the group-choice dialog (ui().chooseGroup) and runs its command
// when the group's states allow it.

#include <string>

namespace kiv {

enum GroupMenuItem {
    NewGroupItem = 0, ActivateGroupItem, RenameGroupItem, FadeOutGroupItem, FadeOutOtherGroupsItem,
    FadeInGroupItem, DeleteGroupItem, ChangeGroupItem, SaveGroupItem, ColourGroupItem, LineWidthGroupItem,
    TransparencyGroupItem, LockGroupItem, UnlockGroupItem, GroupMenuItemCount
};

// The title above the dialog's list, in the current language.
std::string GroupMenuTitle(int item);
// The item's command. Save, colour, line width and transparency only choose
// the group: the name of the chosen group when the states allow the command,
// else empty, for the caller to go on with.
std::string RunGroupMenuItem(int item);

}  // namespace kiv
