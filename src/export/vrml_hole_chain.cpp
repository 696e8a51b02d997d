#include "export/vrml_hole_chain.h"

#include <algorithm>

#include "export/vrml_bridge_check.h"

namespace kiv {
namespace {

const Vector3& Corner(const PointRing& ring, size_t i) { return ring[i % ring.size()]->position; }

struct Candidate {
    Extended distance = 0;
    size_t order = 0;  // equal distances keep the search order
    ChainedHole hole;
    size_t exit = 0;
};

bool Farther(const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.order > b.order;
}

// Over the holes not yet reached, nearest first, a corner and one of the
// ring's corners from .. to (taken round the ring) as the exit, such that the
// bridge between them is clear; false when none is.
bool NearestClearHoleCorner(const std::vector<PointRing>& rings, const std::vector<size_t>& holes,
                            const std::vector<char>& reached, const PointRing& ring, size_t from, size_t to,
                            const BridgeCheck& check, ChainedHole& nearest, size_t& exit) {
    std::vector<Candidate> heap;
    for (const size_t h : holes) {
        if (reached[h]) continue;
        for (size_t x = from; x <= to; ++x)
            for (size_t i = 0; i < rings[h].size(); ++i)
                heap.push_back({PointDistance(Corner(ring, x), Corner(rings[h], i)), heap.size(), {h, i, 0},
                                x % ring.size()});
    }
    std::make_heap(heap.begin(), heap.end(), Farther);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), Farther);
        const Candidate& c = heap.back();
        if (check.Clear(Corner(ring, c.exit), Corner(rings[c.hole.ring], c.hole.entry))) {
            nearest = c.hole;
            exit = c.exit;
            return true;
        }
        heap.pop_back();
    }
    return false;
}

}  // namespace

bool ChainHoles(const std::vector<PointRing>& rings, size_t outer, const std::vector<size_t>& holes,
                const Vector3& normal, HoleChain& chain) {
    chain = {};
    if (holes.empty()) return true;
    BridgeCheck check(rings, outer, holes, normal);
    std::vector<char> reached(rings.size(), 0);
    ChainedHole next;
    size_t exit = 0;
    // The outer ring's bridge starts where the ring closes if it can.
    const PointRing* ring = &rings[outer];
    if (!NearestClearHoleCorner(rings, holes, reached, *ring, ring->size(), ring->size(), check, next, exit) &&
        !NearestClearHoleCorner(rings, holes, reached, *ring, 1, ring->size(), check, next, exit))
        return false;
    chain.start = exit;
    for (;;) {
        check.Lay(Corner(*ring, exit), Corner(rings[next.ring], next.entry));
        chain.holes.push_back(next);
        reached[next.ring] = 1;
        if (chain.holes.size() == holes.size()) return true;
        // From the ends of the hole's edges, in ring order.
        ring = &rings[next.ring];
        if (!NearestClearHoleCorner(rings, holes, reached, *ring, 1, ring->size(), check, next, exit)) return false;
        chain.holes.back().exit = exit;
    }
}

}  // namespace kiv
