#pragma once
// A source whose faces were stored one by one has separate but coincident
// points and edges; before it is unfolded they are merged, so that its faces
// meet across shared edges.

#include "core/model_records.h"

namespace kiv {

// Merges every pair of coincident points, then every pair of coincident
// edges, one face of the later edge passing to the earlier one when that has
// a free face slot; the later edge goes only when it bounds no face any more.
// True when anything was merged.
bool MergeCoincidentElements(Objektdaten* object);

}  // namespace kiv
