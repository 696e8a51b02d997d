#pragma once
// The drop-down group list of the view column: its entries, its place beside
// the active-group label, and the choice of an entry as the active group.

#include <cstdint>
#include <string>
#include <vector>

namespace kiv {

// Each group as "x " + name when it is locked, "- " + name when it has objects
// and all of them are faded out, else two blanks + name.
std::vector<std::string> GroupListEntries();

struct ListBoxBounds {
    int32_t left = 0, top = 0, width = 0, height = 0;
};
// One line of fontHeight + 2 per group and one more, centred on the label's
// top, as wide as the longest name needs, 6 pixels left of the column.
ListBoxBounds LayoutGroupListBox(int32_t fontHeight, int32_t labelTop, int32_t columnLeft);

// The group at the 1-based position becomes the active one, unless it is
// locked: false then, and nothing changes.
bool ActivateListedGroup(int32_t position);

// The hint of the active-group label: "aktive Gruppe: " or "active layer: " + name.
std::string ActiveGroupHint();

}  // namespace kiv
