#pragma once
// The places of nodes in a list of them, found by the node's address: the
// pairs are sorted once, so a look-up is a binary search in one block of
// memory instead of a walk through a hash table's scattered entries.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace kiv {

template <class N> class NodePlaces {
public:
    static constexpr size_t None = SIZE_MAX;

    NodePlaces() = default;
    explicit NodePlaces(const std::vector<N*>& nodes) {
        pairs_.reserve(nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i) pairs_.push_back({nodes[i], i});
        std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) { return Before(a.first, b.first); });
    }

    bool empty() const { return pairs_.empty(); }

    // The node's place; None for a node not in the list (nodes of a list
    // stretch come once each).
    size_t Find(const N* node) const {
        const auto found = std::lower_bound(pairs_.begin(), pairs_.end(), node,
                                            [](const Pair& p, const N* n) { return Before(p.first, n); });
        return found != pairs_.end() && found->first == node ? found->second : None;
    }

private:
    using Pair = std::pair<const N*, size_t>;
    static bool Before(const N* a, const N* b) { return std::less<const N*>()(a, b); }
    std::vector<Pair> pairs_;
};

}  // namespace kiv
