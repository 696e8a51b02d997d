#pragma once
// Items filed by the cell of a position in a grid fine enough that every
// position PointsEqual takes for a given one lies in that position's cell or
// in a neighbouring one. Finding the items near a position then costs a few
// look-ups instead of a walk over all items.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct GridCell {
    int64_t x = 0, y = 0, z = 0;
    bool operator==(const GridCell&) const = default;
};

// The cell of a position. Cells are twice the point tolerance wide;
// coordinates too large for the grid share the outermost cells.
GridCell CellOf(const Vector3& position);

// The cells, from `low` to `high` in each coordinate, that can hold a position
// equal to the given one: the cell of the position and, in each coordinate,
// the neighbour on the side of the nearer half of the cell (both neighbours
// when the position lies about the middle).
void CellsNear(const Vector3& position, GridCell& low, GridCell& high);

// Made once from all its entries, then only asked.
class PointGrid {
public:
    struct Entry {
        GridCell cell;
        uint32_t item = 0;
    };

    PointGrid() = default;
    explicit PointGrid(const std::vector<Entry>& entries);

    // f(item) for every item filed in a cell that can hold a position equal
    // to the given one: a superset of the items at positions equal to it. An
    // item filed at several cells may come more than once.
    template <class F> void ForEachNear(const Vector3& position, F&& f) const {
        if (slots_.empty()) return;
        GridCell low, high;
        CellsNear(position, low, high);
        for (int64_t x = low.x; x <= high.x; ++x)
            for (int64_t y = low.y; y <= high.y; ++y)
                for (int64_t z = low.z; z <= high.z; ++z) {
                    const Slot* slot = Find(GridCell{x, y, z});
                    if (!slot) continue;
                    for (uint32_t i = slot->begin; i < slot->end; ++i) f(items_[i]);
                }
    }

private:
    // An open-addressing table of the cells in use; each names its items as a
    // range of items_.
    struct Slot {
        GridCell cell;
        uint32_t begin = 0, end = 0;  // end 0: the slot is free
    };
    size_t SlotOf(const GridCell& cell) const;
    const Slot* Find(const GridCell& cell) const;

    std::vector<Slot> slots_;
    std::vector<uint32_t> items_;
};

}  // namespace kiv
