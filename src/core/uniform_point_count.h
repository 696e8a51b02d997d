#pragma once
// Whether the selected curves can stand as the rows of one grid.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// The point count shared by every listed object, less one (the segments of
// each row); 0 when the counts differ or the list is empty.
int32_t UniformPointCount(ListEnds<SelectionEntry> selection);

}  // namespace kiv
