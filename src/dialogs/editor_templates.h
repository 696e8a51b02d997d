#pragma once
// What the protocol editor's lists insert: an object's header line with a
// ready parameter line, the colour names, the line widths and the groups.

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/dialog_frame.h"

namespace kiv {

// The entries of the object list in the language (1 German, 0 English): the
// keyword, blanks and a description; empty entries separate the families.
std::vector<std::string> ObjectListEntries(int32_t language);

// The text an object entry inserts: "keyword colour,width,group", and for the
// objects that need one a blank, a line break and the parameter line(s), each
// ended by a line break. Empty for a separator.
std::string ObjectTemplate(const std::string& entry, const HeaderStyle& style);

// The colour list: the first fifteen colour names and "other..." / "weitere...".
std::vector<std::string> ColourListEntries(int32_t language);
// The last colour entry opens the colour mixer.
bool IsOtherColourEntry(size_t index);

// The name of a group list entry (GroupListEntries), without its mark.
std::string GroupOfEntry(const std::string& entry);
bool IsLockedGroupEntry(const std::string& entry);

}  // namespace kiv
