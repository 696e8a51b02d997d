#include "export/vrml_hole_chain.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "export/hole_corner_tree.h"
#include "export/vrml_bridge_check.h"

namespace kiv {
namespace {

const Vector3& Corner(const PointRing& ring, size_t i) { return ring[i % ring.size()]->position; }

// ----- every pair at once, sorted in a heap: kept for corners that are not
// numbers, whose distances have no order to draw them in

struct Candidate {
    Extended distance = 0;
    size_t order = 0;  // equal distances keep the search order
    ChainedHole hole;
    size_t exit = 0;
};

bool Farther(const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.order > b.order;
}

bool NearestClearPairOfAll(const std::vector<PointRing>& rings, const std::vector<size_t>& holes,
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

// ----- the same sequence drawn nearest first from a tree of the hole corners:
// of equally long bridges, the hole's place in the hole list comes first, then
// the exit's, then the hole corner's, as in the walk above

struct Drawn {
    Extended distance = 0;
    size_t hole = 0, exit = 0, corner = 0;  // hole: place in the hole list; exit: counted from the first
};

bool DrawnLater(const Drawn& a, const Drawn& b) {
    return std::tie(a.distance, a.hole, a.exit, a.corner) > std::tie(b.distance, b.hole, b.exit, b.corner);
}

bool NearestClearPairFromTree(const std::vector<PointRing>& rings, const std::vector<size_t>& holes,
                              const HoleCornerTree& tree, const PointRing& ring, size_t from, size_t to,
                              const BridgeCheck& check, ChainedHole& nearest, size_t& exit) {
    std::vector<NearestHoleCorners> searches;
    searches.reserve(to - from + 1);
    std::vector<Drawn> heap;
    const auto draw = [&](size_t k) {
        HoleCorner c;
        if (!searches[k].Next(c)) return;
        heap.push_back({c.distance, c.hole, k, c.corner});
        std::push_heap(heap.begin(), heap.end(), DrawnLater);
    };
    for (size_t x = from; x <= to; ++x) {
        searches.emplace_back(tree, Corner(ring, x));
        draw(x - from);
    }
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), DrawnLater);
        const Drawn d = heap.back();
        heap.pop_back();
        const size_t x = (from + d.exit) % ring.size();
        const size_t h = holes[d.hole];
        if (check.Clear(Corner(ring, x), Corner(rings[h], d.corner))) {
            nearest = {h, d.corner, 0};
            exit = x;
            return true;
        }
        draw(d.exit);
    }
    return false;
}

bool FinitePositions(const std::vector<PointRing>& rings) {
    for (const PointRing& ring : rings)
        for (const PointNode* p : ring)
            if (!std::isfinite(p->position.x) || !std::isfinite(p->position.y) || !std::isfinite(p->position.z))
                return false;
    return true;
}

}  // namespace

bool ChainHoles(const std::vector<PointRing>& rings, size_t outer, const std::vector<size_t>& holes,
                const Vector3& normal, HoleChain& chain) {
    chain = {};
    if (holes.empty()) return true;
    BridgeCheck check(rings, outer, holes, normal);
    std::vector<char> reached(rings.size(), 0);
    const bool drawn = FinitePositions(rings);
    HoleCornerTree tree(rings, drawn ? holes : std::vector<size_t>());
    std::vector<std::vector<size_t>> placesOf(rings.size());
    for (size_t k = 0; k < holes.size(); ++k) placesOf[holes[k]].push_back(k);
    ChainedHole next;
    size_t exit = 0;
    // Over the holes not yet reached, nearest first, a hole corner and one of
    // the ring's corners from .. to (taken round the ring) as the exit, such
    // that the bridge between them is clear; false when none is.
    const auto nearestClear = [&](const PointRing& ring, size_t from, size_t to) {
        return drawn ? NearestClearPairFromTree(rings, holes, tree, ring, from, to, check, next, exit)
                     : NearestClearPairOfAll(rings, holes, reached, ring, from, to, check, next, exit);
    };
    // The outer ring's bridge starts where the ring closes if it can.
    const PointRing* ring = &rings[outer];
    if (!nearestClear(*ring, ring->size(), ring->size()) && !nearestClear(*ring, 1, ring->size())) return false;
    chain.start = exit;
    for (;;) {
        check.Lay(Corner(*ring, exit), Corner(rings[next.ring], next.entry));
        chain.holes.push_back(next);
        reached[next.ring] = 1;
        if (drawn)
            for (const size_t k : placesOf[next.ring]) tree.Remove(k);
        if (chain.holes.size() == holes.size()) return true;
        // From the ends of the hole's edges, in ring order.
        ring = &rings[next.ring];
        if (!nearestClear(*ring, 1, ring->size())) return false;
        chain.holes.back().exit = exit;
    }
}

}  // namespace kiv
