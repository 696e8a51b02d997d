#pragma once
// Which edges of an object a line or a window drawn on the picture selects,
// judged on the image positions of the edges' end points.

#include <vector>

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// Appends to `set` every edge of the object that a segment of the open
// polyline crosses strictly inside both; returns how many were appended.
int SelectEdgesCrossedByLine(const Objektdaten* object, const std::vector<Vector2>& line,
                             ListEnds<EdgeRefEntry>& set);

// Appends to `set` every edge of the object that no side of the closed window
// crosses and whose ends lie inside rather than outside; an edge along a side
// is left out. Returns how many were appended.
int SelectEdgesInWindow(const Objektdaten* object, const std::vector<Vector2>& window, ListEnds<EdgeRefEntry>& set);

}  // namespace kiv
