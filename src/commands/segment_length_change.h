#pragma once
// A segment object replaced by one of a new length: the old object goes with
// its lines, the new one keeps its colour, line width and group.

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// Writes from–to in place of the segment, and a point marker in the current
// colour at *marker when given; an undo snapshot is due and the scene runs
// from the new lines.
void ReplaceSegment(Objektdaten* segment, const Vector3& from, const Vector3& to, const Vector3* marker);

}  // namespace kiv
