#pragma once
// Repair passes that the object builder, the Boolean operations and the curve
// commands run on an object before it is used.

#include "core/model_records.h"

namespace kiv {

// Cleans a solid, each pass until it finds nothing more: null edges are
// contracted to a point, duplicate points merged into the earlier one,
// duplicate edges merged (or the earlier one deleted when it has no face),
// faces with at most two edges removed, and of two faces with the same edges
// the later one removed.
void CleanUpSolid(Objektdaten* object);

// In every face, a use whose edge repeats the endpoints of an earlier use of the
// same boundary is taken out.
void RemoveRepeatedFaceEdges(Objektdaten* object);

}  // namespace kiv
