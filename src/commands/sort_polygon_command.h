#pragma once
// Sorting and cleaning a polygon or curve object so that later constructions
// can walk it; a closed plane polygon may be given a face.

namespace kiv {

// The object the context menu chose, or one picked now.
void CmdSortAndCleanPolygon();

}  // namespace kiv
