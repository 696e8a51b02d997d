/*
 * Keeps one shared list of group names beside a parallel list of status lines, and answers
 * questions about members by walking the model's object list. A lock is recorded twice: as the
 * minus sign on an object's group number and as the "x" that opens the group's status line.
 * LockGroupMembers sets both, ToggleGroupLock changes the signs alone, and ReapplyGroupLocks
 * derives the signs from the marks. Names and status lines must change together, since a group's
 * number is nothing but its position.
 */
#include "core/groups.h"

#include <algorithm>
#include <set>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"

namespace kiv {

namespace {
GroupList groupList;

// Characters of UTF-8 text: every byte that does not continue a sequence.
int CharacterCount(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        // In "ä", stored as the bytes C3 A4, the second byte masks to 80 and is skipped, so the
        // letter counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The status line of group n; empty when there is none.
const std::string& StatusLine(int n) {
    // Static, so that the reference returned for a number outside the list stays valid.
    static const std::string none;
    const auto& lines = groupList.statusLines;
    if (n < 1 || n > static_cast<int>(lines.size())) return none;
    return lines[static_cast<size_t>(n - 1)];
}

int Magnitude(int32_t group) { return group < 0 ? -group : group; }
}  // namespace

GroupList& groups() { return groupList; }

void ResetGroupList() {
    groupList.names = {"Projekt"};
    groupList.statusLines = {"0,0  Projekt"};
}

std::string GroupName(int n) {
    const auto& names = groupList.names;
    if (n < 1 || n > static_cast<int>(names.size())) return std::string();
    return names[static_cast<size_t>(n - 1)];
}

int GroupNumber(const std::string& name) {
    const auto& names = groupList.names;
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return -1;
    return static_cast<int>(found - names.begin()) + 1;
}

void AddGroup(const std::string& name) {
    if (GroupNumber(name) > 0) return;
    groupList.names.push_back(name);
    groupList.statusLines.push_back("0,0  " + name);
}

int LongestGroupNameLength() {
    int longest = 0;
    for (const std::string& name : groupList.names) longest = std::max(longest, CharacterCount(name));
    return longest;
}

int CountGroupObjects(int mode, int group) {
    ModelState& m = model();
    if (m.ObjectCount == m.HiddenObjectCount) return 0;
    int count = 0;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (object->group != group) continue;
        // An object whose visible is neither 0 nor 1 is counted by CountAllMembers alone.
        if (mode == CountVisibleMembers && object->visible != 1) continue;
        if (mode == CountFadedMembers && object->visible != 0) continue;
        ++count;
    }
    return count;
}

GroupCounts GroupObjectCounts(int group) {
    GroupCounts counts;
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (Magnitude(object->group) != group) continue;
        bool faded = object->visible == 0;
        if (object->textData) {
            ++counts.texts;
            if (faded) ++counts.fadedTexts;
        } else {
            ++counts.objects;
            if (faded) ++counts.fadedObjects;
        }
        if (object->group < 0) counts.locked = true;
    }
    return counts;
}

bool GroupLocked(int group) {
    // Without this test 0 would match unlocked objects that store 0, and a negative argument would
    // match unlocked members.
    if (group <= 0) return false;  // only a listed group can be locked
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->group == -group) return true;
    return false;
}

bool AnyGroupLocked() {
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->group < 0) return true;
    return false;
}

int CountGroupsWithHiddenObjects(int mode) {
    std::set<int> counted;
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        bool faded = object->visible == 0;
        bool locked = mode == 1 && object->group < 0;
        if (faded || locked) counted.insert(Magnitude(object->group));
    }
    return static_cast<int>(counted.size());
}

void ToggleGroupLock(int n) {
    ModelState& m = model();
    if (m.ObjectListHead)
        for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
            if (object->group == n || object->group == -n) object->group = -object->group;
}

void LockGroupMembers(int n) {
    if (n < 1 || n > static_cast<int>(groupList.names.size())) return;
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (Magnitude(object->group) == n) object->group = -n;
    // There may be fewer status lines than names; the empty ones added here make index n - 1
    // valid.
    groupList.statusLines.resize(groupList.names.size());
    std::string& line = groupList.statusLines[static_cast<size_t>(n - 1)];
    if (line.starts_with('x')) return;
    const bool marked = line.starts_with("  ") || line.starts_with("- ");
    // An existing mark loses only its first character: "- 2,2  Dach" becomes "x 2,2  Dach". The
    // unmarked "0,0  Dach" gets the whole mark in front.
    line = marked ? "x" + line.substr(1) : "x " + line;
}

void RestoreGroupNames(const std::vector<std::string>& names) {
    // A copy, because both lists are overwritten below while the old locks are still being looked
    // up.
    const GroupList old = groupList;
    auto listed = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    auto lockedAt = [&old](size_t i) { return i < old.statusLines.size() && old.statusLines[i].starts_with('x'); };
    groupList.names = names;
    groupList.statusLines.clear();
    for (size_t i = 0; i < names.size(); ++i) {
        bool locked = false;
        const auto same = std::find(old.names.begin(), old.names.end(), names[i]);
        // With old names A, B and new names A, C, the name C is unknown and B is gone, so C takes
        // over B's lock. Were B still listed elsewhere, C would count as a new group and start
        // unlocked.
        if (same != old.names.end()) locked = lockedAt(static_cast<size_t>(same - old.names.begin()));
        else if (i < old.names.size() && !listed(names, old.names[i])) locked = lockedAt(i);
        groupList.statusLines.push_back((locked ? "x " : "") + std::string("0,0  ") + names[i]);
    }
}

void ReapplyGroupLocks() {
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        // Objects already negative are skipped, which is why a second call changes nothing.
        // Numbers outside the list get an empty status line and stay as they are.
        if (object->group < 0) continue;
        const std::string& line = StatusLine(object->group);
        if (!line.empty() && line[0] == 'x') object->group = -object->group;
    }
}

}  // namespace kiv
