#pragma once
// The faces whose planes may lie in one plane with a given face's, found by
// filing each plane under its unit normal and its distance from the origin in
// cells far wider than the tolerances of the coincidence test. Planes whose
// normal is far from unit length, for which the test's tolerances mean
// something else, are offered to every face.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/model_records.h"

namespace kiv {

class CoplanarCandidates {
public:
    explicit CoplanarCandidates(const std::vector<FaceNode*>& faces);
    // Ascending places of every face other than the one at `place` whose plane
    // PlanesCoincide may find in one plane with its plane, in either order.
    void Of(size_t place, std::vector<size_t>& out) const;

private:
    using Key = std::array<int64_t, 4>;
    struct Filed {
        bool filed = false;
        Extended at[4] = {0, 0, 0, 0};  // the unit normal and the distance from the origin
    };
    int64_t CellOf(int axis, Extended value) const;

    std::vector<Filed> planes_;
    std::vector<size_t> everywhere_;
    std::vector<std::pair<Key, size_t>> cells_;  // each filed plane's cell and place, sorted
    Extended cellSize_[4] = {0, 0, 0, 0};
};

}  // namespace kiv
