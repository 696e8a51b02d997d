/*
 * Files an object's points into a grid by counting sort: count per cell, sum into starts, then
 * place the point numbers. CellOf serves both the filing and the lookup in CellRange, so points
 * and query boxes are rounded alike. The index keeps node pointers and the cells of the positions
 * it saw, so the nodes must outlive it and stay where they are.
 */
#include "geometry/point_box_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/list.h"

namespace kiv {

namespace {

constexpr int32_t MaxCellsPerAxis = 128;
constexpr Extended Infinite = std::numeric_limits<Extended>::infinity();

Extended Coordinate(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

// About one point per cell along the box's longest side, cubic cells.
PointBoxIndex::PointBoxIndex(const Objektdaten* object) {
    if (!object) return;
    for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) points_.push_back(p);
    if (points_.empty()) return;
    for (int a = 0; a < 3; ++a) low_[a] = Infinite, high_[a] = -Infinite;
    for (const PointNode* p : points_)
        for (int a = 0; a < 3; ++a) {
            // With the running bound as first argument, a NaN coordinate compares false and leaves
            // the box unchanged.
            low_[a] = std::min(low_[a], Coordinate(p->position, a));
            high_[a] = std::max(high_[a], Coordinate(p->position, a));
        }
    const Extended side = std::cbrt(Extended(points_.size()));
    for (int a = 0; a < 3; ++a) {
        const Extended extent = high_[a] - low_[a];
        // 100 points give 5 cells on each axis with an extent; a flat axis gets one, its size 1
        // keeping CellOf from dividing by zero.
        cells_[a] = std::isfinite(extent) && extent > 0
                        ? int32_t(std::clamp(std::ceil(side), 1.0L, Extended(MaxCellsPerAxis)))
                        : 1;
        cellSize_[a] = std::isfinite(extent) && extent > 0 ? extent / cells_[a] : 1;
    }
    const size_t cellCount = size_t(cells_[0]) * size_t(cells_[1]) * size_t(cells_[2]);
    std::vector<size_t> cellOf(points_.size());
    cellStart_.assign(cellCount + 1, 0);
    for (size_t i = 0; i < points_.size(); ++i) {
        const Vector3& p = points_[i]->position;
        cellOf[i] = (size_t(CellOf(2, p.z)) * size_t(cells_[1]) + size_t(CellOf(1, p.y))) * size_t(cells_[0]) +
                    size_t(CellOf(0, p.x));
        // Counted one slot up, so that counts 2, 0, 3 sum to starts 0, 2, 2, 5.
        ++cellStart_[cellOf[i] + 1];
    }
    for (size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
    cellPoints_.resize(points_.size());
    std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < points_.size(); ++i) cellPoints_[fill[cellOf[i]]++] = uint32_t(i);
}

int32_t PointBoxIndex::CellOf(int axis, Extended value) const {
    const Extended at = std::floor((value - low_[axis]) / cellSize_[axis]);
    if (!(at > 0)) return 0;  // also for NaN
    // The largest coordinate can land on cells_ itself and belongs in the last cell; testing
    // before the cast also keeps infinity out of int32_t.
    return at >= cells_[axis] ? cells_[axis] - 1 : int32_t(at);
}

// A box that misses the points' box meets no cell. A coordinate that is not a
// number spans every cell.
bool PointBoxIndex::CellRange(const Vector3& low, const Vector3& high, int32_t from[3], int32_t to[3]) const {
    for (int a = 0; a < 3; ++a) {
        const Extended l = Coordinate(low, a), h = Coordinate(high, a);
        if (l > high_[a] || h < low_[a]) return false;
        from[a] = std::isnan(l) ? 0 : CellOf(a, l);
        to[a] = std::isnan(h) ? cells_[a] - 1 : CellOf(a, h);
    }
    return true;
}

}  // namespace kiv
