#pragma once
// Sets of indices joined one pair at a time: each index's parent, the root
// standing for its set.

#include <cstdint>
#include <vector>

namespace kiv {

// The root of k's set; the paths walked are halved on the way.
inline int32_t RootOf(std::vector<int32_t>& parent, int32_t k) {
    while (parent[size_t(k)] != k) k = parent[size_t(k)] = parent[size_t(parent[size_t(k)])];
    return k;
}

}  // namespace kiv
