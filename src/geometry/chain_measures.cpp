/*
 * Walks vertex chains segment by segment to measure length, find sharp turns and pick a segment
 * cut by a plane; the chains are only read.
 */
#include "geometry/chain_measures.h"

#include "core/intersections.h"
#include "core/splines.h"

namespace kiv {

Extended ChainArcLength(long first, long last, ListEnds<const PointNode> chain) {
    Extended length = 0;
    long place = 0;
    const PointNode* previous = nullptr;
    for (const PointNode* p : chain) {
        ++place;
        if (place > last) break;
        // A segment counts when its end lies past first: 2 to 4 adds the segments 2-3 and 3-4. A
        // last beyond the chain stops at its tail.
        if (place > first) length += PointDistance(previous->position, p->position);
        previous = p;
    }
    return length;
}

Extended ArraysArcLength(long first, long last, const matrix& xs, const matrix& ys, const matrix& zs) {
    Extended length = 0;
    for (long i = first; i < last; ++i) {
        Vector3 a, b;
        ArraysPointAt(static_cast<int32_t>(i), xs, ys, zs, a);
        ArraysPointAt(static_cast<int32_t>(i + 1), xs, ys, zs, b);
        length += PointDistance(a, b);
    }
    return length;
}

int32_t HasTurnOver90Degrees(ListEnds<const PointNode> chain) {
    if (chain.empty() || chain.head == chain.tail) return 0;
    Vector3 d0 = Unit(chain.head->next->position - chain.head->position);
    // Ends before the tail, so the turn from the tail back to the head of a closed chain is not
    // tested.
    for (const PointNode* p = chain.head->next; p != chain.tail; p = p->next) {
        const Vector3 d1 = Unit(p->next->position - p->position);
        if (AngleFromCosine(2, VecDot(d0, d1)) * RadToDeg > 90) return 1;
        d0 = d1;
    }
    return 0;
}

PointNode* ShortestSegmentCrossingPlane(bool closed, ListEnds<PointNode> chain, const Plane& plane) {
    PointNode* best = nullptr;
    Extended bestLength = 1e32L;
    for (PointNode* v : chain) {
        const PointNode* after = v != chain.tail ? v->next : (closed ? chain.head : nullptr);
        if (!after || after == v) continue;
        Extended t = 0;
        Vector3 x;
        int32_t parallel = 1;
        // The direction is the whole segment, so t runs from 0 at v to 1 at the next vertex.
        LinePlaneIntersection(v->position, after->position - v->position, plane, t, x, parallel);
        if (parallel != 0 || t < Epsilon || t > 1 - Epsilon) continue;
        const Extended length = PointDistance(v->position, after->position);
        // Of equally short segments the first in the chain is kept.
        if (length < bestLength) {
            bestLength = length;
            best = v;
        }
    }
    return best;
}

}  // namespace kiv
