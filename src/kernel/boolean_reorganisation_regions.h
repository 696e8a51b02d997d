#pragma once
// A face of a Boolean result may hold separate regions: one the other operand
// cut into pieces, or one that took over the boundary of a coincident face
// lying against it from outside. Each region apart becomes a face of its own.

#include "core/model_records.h"
#include "kernel/boolean_reorganisation_edits.h"

namespace kiv {

// Splits the face into one face per region that lies inside no other; holes
// stay with the region around them. `turned` holds the uses that came from
// the face turned the other way: a region whose outer loop is made mostly of
// them gets the opposite plane.
void SplitSeparateRegions(FaceNode* face, const UseSet& turned);

}  // namespace kiv
