#pragma once
// The order in which one polygon of an IndexedFaceSet visits the holes of an
// outer ring: a bridge runs from the ring's first corner to the nearest hole
// corner (from the nearest other corner of the ring when no bridge from the
// first is clear), and from each hole to the nearest corner of a hole not yet reached,
// leaving from the hole corner closest to it. A bridge that would cross a ring
// or an earlier bridge, or leave the face, gives way to the next nearest pair.
// The polygon walks every bridge there and back.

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

struct HoleChain {
    size_t start = 0;  // the outer ring's corner where the first bridge leaves
    std::vector<ChainedHole> holes;
};

// holes: the indices of the outer ring's holes among the rings. False when
// some hole cannot be reached by a bridge that keeps the polygon simple.
bool ChainHoles(const std::vector<PointRing>& rings, size_t outer, const std::vector<size_t>& holes,
                const Vector3& normal, HoleChain& chain);

}  // namespace kiv
