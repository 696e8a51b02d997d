#pragma once
// What the group commands may do for a group, and how the groups are listed
// with their counts.

#include <array>
#include <string>

namespace kiv {

enum GroupCommand {
    GroupNew = 0, GroupFadeIn, GroupFadeOut, GroupFadeOutRest, GroupRename, GroupActivate,
    GroupDelete, GroupMove, GroupSaveOrRestyle, GroupLock, GroupUnlock, GroupCommandCount
};
using GroupFlags = std::array<bool, GroupCommandCount>;

// Which commands are possible for group n of `groupCount`, chosen by name, with
// `typed` the name in the name field. `which` 0 computes every flag, else only
// flag which - 1; the others stay false.
GroupFlags GroupMenuStates(int which, int n, int groupCount, const std::string& chosen, const std::string& typed);

// The group's line of the counts list: the mark, "all,faded" padded, the name.
std::string GroupCountsLine(int group);
// Renews the counts lines of every group. The lock mark in them is what a full
// re-run locks the groups again by.
void FillGroupCountsList();

// The counts of the group for the info window, one fact a line.
std::string GroupInfoText(int group);

}  // namespace kiv
