#pragma once
// The groups (layers) of the model. A group's number is the position of its
// name in the list, counting from 1; an object stores that number, negated
// while the group is locked. The groups window shows the list and refills the
// status lines.

#include <cstdint>
#include <string>
#include <vector>

namespace kiv {

struct GroupList {
    std::vector<std::string> names;
    // At the same positions: a mark ("  ", "- " all geometric objects faded out,
    // "x " locked), the counts of all and of the faded objects, and the name.
    // A group just added has "0,0  " + name.
    std::vector<std::string> statusLines;
};

GroupList& groups();
// Leaves the one group "Projekt", as a cleared model has it.
void ResetGroupList();

// The name of group n; empty for a number outside the list.
std::string GroupName(int n);
// The number of the name, compared with case; -1 when it is not listed.
int GroupNumber(const std::string& name);
// Appends the name with a fresh status line unless it is listed.
void AddGroup(const std::string& name);
// The length of the longest name in characters; 0 for an empty list.
int LongestGroupNameLength();

enum GroupCountMode { CountAllMembers = 0, CountVisibleMembers = 1, CountFadedMembers = 2 };
// The objects whose stored group number is exactly `group` (a locked group is
// counted by its negated number); 0 whenever no geometric object is visible.
int CountGroupObjects(int mode, int group);

struct GroupCounts {
    int objects = 0;        // geometric objects
    int fadedObjects = 0;
    bool locked = false;    // some member stores the number negated
    int fadedTexts = 0;
    int texts = 0;          // text objects
};
// Over the objects whose group number, sign ignored, is `group`.
GroupCounts GroupObjectCounts(int group);

// Some object stores -group.
bool GroupLocked(int group);
// Some object stores a negative group number.
bool AnyGroupLocked();
// The groups holding a faded object; with mode 1 the locked groups as well,
// each group once.
int CountGroupsWithHiddenObjects(int mode);

// Every member of group n stores -n, and its status line carries the lock
// mark, so that later full runs keep the group locked.
void LockGroupMembers(int n);
// Flips the sign of group n's members: a locked group's objects can be stored
// again for the moment, and a second call locks them again.
void ToggleGroupLock(int n);

// Puts back the names an undo snapshot recorded, with fresh status lines. A
// group keeps its lock mark by name; one renamed since keeps it by its place.
void RestoreGroupNames(const std::vector<std::string>& names);

// Locks again, after a re-run, the objects of every group whose status line
// is marked "x". Changes nothing when called twice.
void ReapplyGroupLocks();

}  // namespace kiv
