#pragma once
// The places of nodes in a list of them, found by the node's address in one
// open-addressed block of memory instead of a hash table's scattered entries.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/pointer_table.h"

namespace kiv {

template <class N> class NodePlaces {
public:
    static constexpr size_t None = SIZE_MAX;

    NodePlaces() = default;
    explicit NodePlaces(const std::vector<N*>& nodes) {
        for (size_t i = 0; i < nodes.size(); ++i) places_.Insert(nodes[i], i);
    }

    bool empty() const { return places_.Empty(); }

    // The node's place; None for a node not in the list (nodes of a list
    // stretch come once each).
    size_t Find(const N* node) const {
        const size_t* place = places_.Find(node);
        return place ? *place : None;
    }

private:
    PointerTable<N, size_t> places_;
};

}  // namespace kiv
