/*
 * Measures every entry against the first one's point count and gives up with 0 at a differing
 * count or a missing object.
 */
#include "core/uniform_point_count.h"

namespace kiv {

int32_t UniformPointCount(ListEnds<SelectionEntry> selection) {
    if (!selection.head || !selection.head->object) return 0;
    const int32_t count = selection.head->object->pointCount;
    for (const SelectionEntry* entry : Walk(selection))
        if (!entry->object || entry->object->pointCount != count) return 0;
    return count - 1;
}

}  // namespace kiv
