/*
 * Turns the group names and counts into the entries, the place and the hint of a drop-down list,
 * and makes a chosen entry the active group. Entries keep the order of the group list, so the
 * entry at index i belongs to group number i + 1.
 */
#include "commands/group_list_box.h"

#include <cstdlib>

#include "core/groups.h"
#include "core/preferences.h"
#include "core/vectors.h"

namespace kiv {

namespace {
constexpr double NameWidthPerCharacter = 0.7;  // of the font height
constexpr int32_t LineSpacing = 2;
constexpr int32_t GapToColumn = 6;
}  // namespace

std::vector<std::string> GroupListEntries() {
    std::vector<std::string> entries;
    const std::vector<std::string>& names = groups().names;
    for (size_t i = 0; i < names.size(); ++i) {
        const GroupCounts counts = GroupObjectCounts(static_cast<int>(i + 1));
        // The lock is tested first, so a locked group shows "x " even when it is wholly faded; a
        // group without objects does not count as faded.
        const char* mark = counts.locked ? "x "
                           : counts.objects > 0 && counts.fadedObjects == counts.objects ? "- "
                                                                                        : "  ";
        entries.push_back(mark + names[i]);
    }
    return entries;
}

ListBoxBounds LayoutGroupListBox(int32_t fontHeight, int32_t labelTop, int32_t columnLeft) {
    const int32_t h = std::abs(fontHeight);
    ListBoxBounds b;
    // With five groups and a font height of 20 or -20 this is 6 * 22 = 132, so the box starts 66
    // above labelTop.
    b.height = (static_cast<int32_t>(groups().names.size()) + 1) * (h + LineSpacing);
    b.top = labelTop - b.height / 2;
    b.width = static_cast<int32_t>(RoundHalfEven(LongestGroupNameLength() * NameWidthPerCharacter * h));
    b.left = columnLeft - b.width - GapToColumn;
    return b;
}

bool ActivateListedGroup(int32_t position) {
    if (position < 1 || position > static_cast<int32_t>(groups().names.size()) || GroupLocked(position)) return false;
    Preferences& p = prefs();
    p.ActiveGroup = position;
    p.ActiveGroupName = GroupName(position);
    return true;
}

std::string ActiveGroupHint() {
    const Preferences& p = prefs();
    return (p.CurrentLanguage == 0 ? "active layer: " : "aktive Gruppe: ") + p.ActiveGroupName;
}

}  // namespace kiv
