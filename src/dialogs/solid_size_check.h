#pragma once
// The size check of the solid dialogs: a solid whose records would not fit is
// refused on OK, before its lines are written and anything is built.

#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog_description.h"
#include "protocol/object_sizes.h"

namespace kiv {

using CountsOfEntries = std::function<ObjectCounts(const DialogEntries&)>;

// Refuses with the size message, focusing the largest of the count fields.
DialogCheck SolidSizeCheck(std::vector<std::string> countFields, CountsOfEntries counts, int offset = 15);

}  // namespace kiv
