#pragma once
// Whether a straight bridge between two corners of a face's rings keeps the
// polygon that walks it there and back simple: it meets no ring and no bridge
// laid before except at its own ends, and runs inside the outer ring and
// outside its holes. The sides and bridges are filed in a grid over the face,
// so that a bridge is held against the sides near it only.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/model_records.h"

namespace kiv {

class BridgeCheck {
public:
    // rings: every ring of the face; holes: the indices of the outer ring's holes.
    BridgeCheck(const std::vector<std::vector<const PointNode*>>& rings, size_t outer,
                const std::vector<size_t>& holes, const Vector3& normal);

    bool Clear(const Vector3& from, const Vector3& to) const;
    void Lay(const Vector3& from, const Vector3& to);

private:
    static constexpr uint32_t NoRing = UINT32_MAX;
    struct Side {
        Vector2 a, b;              // a ring's side from corner k to k + 1, or a bridge
        uint32_t ring = NoRing;    // the ring whose side it is
    };

    Vector2 Flat(const Vector3& p) const;
    bool Inside(const Vector2& p) const;
    void ChooseCells(size_t sides);
    int32_t CellOf(int axis, Extended value) const;
    void File(uint32_t side);
    template <class F> void ForEachSideIn(int32_t fromX, int32_t toX, int32_t fromY, int32_t toY, F&& f) const;

    Vector3 u_, v_;
    std::vector<std::vector<Vector2>> rings_;
    std::vector<char> bounding_;  // by ring: the outer ring or one of its holes
    size_t outer_;
    std::vector<Side> sides_;
    Extended low_[2] = {0, 0}, cellSize_[2] = {1, 1};
    int32_t cells_[2] = {1, 1};
    std::vector<std::vector<uint32_t>> cellSides_;
    std::vector<uint32_t> everywhere_;  // sides over too many cells to file
    mutable std::vector<uint32_t> seen_;
    mutable uint32_t visit_ = 0;
};

}  // namespace kiv
