#pragma once
// The items of the group menu and the icons of the groups panel: each asks for
// the group in the group-choice dialog (ui().chooseGroup) and runs its command
// when the group's states allow it.

#include <string>

#include "commands/attribute_commands.h"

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

// The colour, line-width or transparency command on the visible members of
// group n, as if they had been chosen; ask gives the transparency. Nothing for
// other items or a group without visible members.
void RestyleGroup(int item, int n, const TransparencyQuestion& ask);
// The colour, line-width or transparency item: the group chosen in the dialog restyled.
void RunGroupRestyleItem(int item, const TransparencyQuestion& ask);

}  // namespace kiv
