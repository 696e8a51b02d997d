#include "export/vrml_hole_chain.h"

namespace kiv {
namespace {

const Vector3& Corner(const PointRing& ring, size_t i) { return ring[i % ring.size()]->position; }

// Over the holes not yet reached, in order, the corner nearest to one of the
// ring's corners from .. to (taken round the ring), and that corner of the
// ring as the exit; false when every hole is reached.
bool NearestHoleCorner(const std::vector<PointRing>& rings, const std::vector<size_t>& holes,
                       const std::vector<char>& reached, const PointRing& ring, size_t from, size_t to,
                       ChainedHole& nearest, size_t& exit) {
    Extended best = 1e30L;
    bool found = false;
    for (const size_t h : holes) {
        if (reached[h]) continue;
        for (size_t x = from; x <= to; ++x)
            for (size_t i = 0; i < rings[h].size(); ++i) {
                const Extended d = PointDistance(Corner(ring, x), Corner(rings[h], i));
                if (d < best) {
                    best = d;
                    nearest = {h, i, 0};
                    exit = x % ring.size();
                    found = true;
                }
            }
    }
    return found;
}

}  // namespace

std::vector<ChainedHole> ChainHoles(const std::vector<PointRing>& rings, size_t outer,
                                    const std::vector<size_t>& holes) {
    std::vector<ChainedHole> chain;
    std::vector<char> reached(rings.size(), 0);
    ChainedHole next;
    size_t exit = 0;
    // The outer ring's bridge starts where the ring closes.
    const size_t closing = rings[outer].size();
    if (!NearestHoleCorner(rings, holes, reached, rings[outer], closing, closing, next, exit)) return chain;
    for (;;) {
        chain.push_back(next);
        reached[next.ring] = 1;
        // From the ends of the hole's edges, in ring order.
        const PointRing& ring = rings[next.ring];
        if (!NearestHoleCorner(rings, holes, reached, ring, 1, ring.size(), next, exit)) return chain;
        chain.back().exit = exit;
    }
}

}  // namespace kiv
