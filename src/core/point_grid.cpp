#include "core/point_grid.h"

#include "core/whole_floor.h"

namespace kiv {

namespace {

constexpr Extended CellSize = 2 * Epsilon;
// Two equal positions are less than half a cell apart. Below this bound the
// rounding error of a quotient stays under 1/256 of a cell, so their quotients
// differ by less than 0.508. Beyond it (coordinates above about 1.4e12) the
// positions share the outermost cells.
constexpr Extended OutermostCell = 72057594037927936.0L;  // 2^56
// Where in its cell a position must lie for one neighbour to be out of reach.
constexpr Extended LowHalf = 0.49L, HighHalf = 0.51L;

// The quotient of a coordinate by the cell size, clamped; NaN goes to the
// lower bound (PointsEqual takes NaN for equal to nothing).
Extended Quotient(Extended v) {
    const Extended q = v / CellSize;
    if (!(q > -OutermostCell)) return -OutermostCell;
    if (!(q < OutermostCell)) return OutermostCell;
    return q;
}

void AxisCells(Extended v, int64_t& low, int64_t& high) {
    const Extended q = Quotient(v);
    const int64_t cell = FloorToInteger(q);
    const Extended within = q - static_cast<Extended>(cell);
    low = within < HighHalf ? cell - 1 : cell;
    high = within < LowHalf ? cell : cell + 1;
}

}  // namespace

GridCell CellOf(const Vector3& position) {
    return {FloorToInteger(Quotient(position.x)), FloorToInteger(Quotient(position.y)),
            FloorToInteger(Quotient(position.z))};
}

void CellsNear(const Vector3& position, GridCell& low, GridCell& high) {
    AxisCells(position.x, low.x, high.x);
    AxisCells(position.y, low.y, high.y);
    AxisCells(position.z, low.z, high.z);
}

// Two passes over the entries: the first counts the items of each cell, the
// second puts them in place.
PointGrid::PointGrid(const std::vector<Entry>& entries) {
    if (entries.empty()) return;
    size_t size = 16;
    while (size < 2 * entries.size()) size *= 2;
    slots_.assign(size, Slot{});
    std::vector<uint32_t> slotOfEntry(entries.size());
    for (size_t e = 0; e < entries.size(); ++e) {
        size_t s = SlotOf(entries[e].cell);
        while (slots_[s].end != 0 && !(slots_[s].cell == entries[e].cell)) s = (s + 1) & (size - 1);
        slots_[s].cell = entries[e].cell;
        ++slots_[s].end;  // a count for now
        slotOfEntry[e] = static_cast<uint32_t>(s);
    }
    uint32_t next = 0;
    for (Slot& slot : slots_) {
        if (slot.end == 0) continue;
        slot.begin = next;
        next += slot.end;
        slot.end = slot.begin;  // the end grows back while the items are put in
    }
    items_.resize(entries.size());
    for (size_t e = 0; e < entries.size(); ++e) items_[slots_[slotOfEntry[e]].end++] = entries[e].item;
}

size_t PointGrid::SlotOf(const GridCell& c) const {
    uint64_t h = static_cast<uint64_t>(c.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(c.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(c.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    h ^= h >> 29;
    return static_cast<size_t>(h) & (slots_.size() - 1);
}

const PointGrid::Slot* PointGrid::Find(const GridCell& cell) const {
    for (size_t s = SlotOf(cell);; s = (s + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[s];
        if (slot.end == 0) return nullptr;
        if (slot.cell == cell) return &slot;
    }
}

}  // namespace kiv
