#pragma once
// The order in which one polygon of an IndexedFaceSet visits the holes of an
// outer ring: a bridge runs from the ring's first corner to the nearest hole
// corner, and from each hole to the nearest corner of a hole not yet reached,
// leaving from the hole corner closest to it. The polygon walks every bridge
// there and back.

#include <cstddef>
#include <vector>

#include "core/model_records.h"

namespace kiv {

using PointRing = std::vector<const PointNode*>;

struct ChainedHole {
    size_t ring = 0;   // index into the rings
    size_t entry = 0;  // the corner the bridge reaches
    size_t exit = 0;   // the corner the bridge to the next hole leaves; unused for the last
};

// holes: the indices of the outer ring's holes among the rings.
std::vector<ChainedHole> ChainHoles(const std::vector<PointRing>& rings, size_t outer,
                                    const std::vector<size_t>& holes);

}  // namespace kiv
