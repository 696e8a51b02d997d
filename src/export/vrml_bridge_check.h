#pragma once
// Whether a straight bridge between two corners of a face's rings keeps the
// polygon that walks it there and back simple: it meets no ring and no bridge
// laid before except at its own ends, and runs inside the outer ring and
// outside its holes.

#include <cstddef>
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
    using Segment = std::pair<Vector2, Vector2>;

    Vector2 Flat(const Vector3& p) const;
    bool Inside(const Vector2& p) const;

    Vector3 u_, v_;
    std::vector<std::vector<Vector2>> rings_;
    size_t outer_;
    std::vector<size_t> holes_;
    std::vector<Segment> bridges_;
};

}  // namespace kiv
