#pragma once
// The group commands on the model: new, rename, activate, fade out and in,
// lock and unlock, move into another group, delete. Each leaves the counts
// list renewed; redrawing is the caller's.

#include <string>

namespace kiv {

// The typed name without blanks, control characters and separators.
std::string CleanGroupName(const std::string& typed);

// Adds the cleaned name as a group unless it is empty or listed; false then.
bool NewGroup(const std::string& typed);

// Gives group n the new name in the list and in every member's header line;
// the active group keeps being active under it. False for an empty, listed or
// unchanged name or a number outside the list. Records an undo step.
bool RenameGroup(int n, const std::string& typed);

// Locks (every member stores -n) or unlocks (+n) group n, whether its members
// are shown or faded out; twice is the same as once. Unlocking also takes the
// group's lock lines out of the protocol (an undo step then).
void SetGroupLock(int n, bool locked);

// Mode 0 fades out the group's visible objects; mode 1 every other unlocked
// group's and makes the group active. Nothing for an unknown name.
enum FadeOutMode { FadeOutTheGroup = 0, FadeOutTheOthers = 1 };
void FadeOutGroup(int mode, const std::string& name);
// Shows the group's faded objects again, locked or not, and makes it active.
void FadeInGroup(const std::string& name);

// Moves the visible members of group `from` into the group named `to`
// (group numbers and header lines); into a locked group they come locked.
// False when nothing was moved. Records an undo step.
bool MoveGroupObjects(int from, const std::string& to);
// The same for the selected objects; the selection stays.
bool MoveSelectionIntoGroup(const std::string& to);
// The command "change layer": the objects are chosen by picks unless the
// selection is preset, then the group in the group-choice dialog.
void ChangeGroupOfObjects();

// Deletes the group's objects with their protocol lines; the group leaves the
// list, and the later groups move up, unless it held every visible object.
// False for an unknown name. Records an undo step when objects went.
bool DeleteGroupWithObjects(const std::string& name);

// Makes group n active unless it is locked or unknown.
bool ActivateGroup(int n);

}  // namespace kiv
