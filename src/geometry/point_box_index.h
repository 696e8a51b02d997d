#pragma once
// The points of an object filed in a uniform grid over their box, so that the
// points within a box are found without a walk over all of them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model_records.h"

namespace kiv {

class PointBoxIndex {
public:
    explicit PointBoxIndex(const Objektdaten* object);

    // f(point) for every point of the object within the box from low to high,
    // and perhaps some more near it; each point once, in no set order.
    template <class F> void ForEachInBox(const Vector3& low, const Vector3& high, F&& f) const {
        if (points_.empty()) return;
        int32_t from[3], to[3];
        if (!CellRange(low, high, from, to)) return;
        for (int32_t z = from[2]; z <= to[2]; ++z)
            for (int32_t y = from[1]; y <= to[1]; ++y)
                for (int32_t x = from[0]; x <= to[0]; ++x) {
                    const size_t c = (size_t(z) * size_t(cells_[1]) + size_t(y)) * size_t(cells_[0]) + size_t(x);
                    for (uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) f(points_[cellPoints_[k]]);
                }
    }

private:
    bool CellRange(const Vector3& low, const Vector3& high, int32_t from[3], int32_t to[3]) const;
    int32_t CellOf(int axis, Extended value) const;

    std::vector<const PointNode*> points_;
    Extended low_[3] = {0, 0, 0}, high_[3] = {0, 0, 0}, cellSize_[3] = {1, 1, 1};
    int32_t cells_[3] = {1, 1, 1};
    std::vector<uint32_t> cellStart_, cellPoints_;
};

}  // namespace kiv
