/*
 * Answers yes-or-no and which-plane questions about vertex chains by walking their nodes once and
 * comparing neighbouring points or segments. All steps go through After, which keeps each walk
 * between the chain's head and tail. The tests stop at the first node that contradicts them, so a
 * chain too short to contradict anything passes the parallel, collinear and convex tests, while
 * finding a plane needs three points that span one.
 */
#include "geometry/curve_chains.h"

#include <cmath>

namespace kiv {

namespace {

// The node after p within the chain; nil past its last node.
const PointNode* After(const PointNode* p, const PointNode* last) {
    // Accepting a null p lets calls be nested without checks between them; stopping at last
    // matters because its next may lead on or round.
    return (!p || p == last) ? nullptr : p->next;
}

// Image positions in the plane: any frame of the plane keeps the turning sense.
Vector2 InPlane(const Vector3& p, const Vector3& u, const Vector3& w) { return {VecDot(p, u), VecDot(p, w)}; }

}  // namespace

void PlaneOfPointList(ListEnds<const PointNode> chain, Plane& plane, int32_t& failed) {
    failed = 1;
    plane = Plane{};
    Plane found;
    const PointNode* third = nullptr;
    for (const PointNode* p = chain.head; p; p = After(p, chain.tail)) {
        const PointNode* q = After(p, chain.tail);
        const PointNode* r = After(q, chain.tail);
        if (!r) return;  // no triple spans a plane
        int32_t flat = 1;
        PlaneThroughPoints(p->position, q->position, r->position, found, flat);
        if (flat == 0) {
            third = r;
            break;
        }
    }
    if (!third) return;
    for (const PointNode* p = After(third, chain.tail); p; p = After(p, chain.tail))
        if (!PointInPlane(p->position, found)) return;
    // The caller's plane is written once every later point has passed, so each failing return
    // leaves it zero.
    plane = found;
    failed = 0;
}

bool PointListCollinear(ListEnds<const PointNode> chain) {
    // A leading repeated point gives no direction; the chain.head real segment does.
    Vector3 d0;
    for (const PointNode* p = chain.head; p; p = After(p, chain.tail)) {
        const PointNode* q = After(p, chain.tail);
        if (!q) return true;
        const Vector3 d = q->position - p->position;
        if (VecLength(d0) < Epsilon) {
            d0 = d;
            continue;
        }
        // The length of the cross product is the sideways offset times the length of d0: d0 = (2,
        // 0, 0) and d = (3, 0.5, 0) give 1.
        if (VecLength(Cross(d, d0)) >= Epsilon) return false;
    }
    return true;
}

int32_t CoordinatePlaneOfPoints(ListEnds<const PointNode> chain) {
    // Without this an empty chain would keep all three flags true and return 1.
    if (!chain.head) return 0;
    bool xZero = true, yZero = true, zZero = true;
    for (const PointNode* p = chain.head; p; p = After(p, chain.tail)) {
        xZero = xZero && fabsl(p->position.x) < Epsilon;
        yZero = yZero && fabsl(p->position.y) < Epsilon;
        zZero = zZero && fabsl(p->position.z) < Epsilon;
    }
    // A chain along the z axis has both x and y zero and gets 1, the first match.
    if (xZero) return 1;
    if (yZero) return 2;
    if (zZero) return 3;
    return 0;
}

bool IsChainParallelToZAxis(ListEnds<const PointNode> chain) {
    for (const PointNode* p = chain.head; p; p = After(p, chain.tail)) {
        const PointNode* q = After(p, chain.tail);
        if (!q) break;
        const Vector3 d = q->position - p->position;
        if (VecLength(d) < Epsilon) continue;
        const Vector3 u = Unit(d);
        if (fabsl(u.x) > Epsilon || fabsl(u.y) > Epsilon) return false;
    }
    return true;
}

bool AreChainsJoinedByParallelLines(ListEnds<const PointNode> chain1, ListEnds<const PointNode> chain2) {
    bool haveDirection = false;
    Vector3 d0;
    for (const PointNode *p = chain1.head, *q = chain2.head; p && q;
         p = After(p, chain1.tail), q = After(q, chain2.tail)) {
        if (PointsEqual(p->position, q->position)) continue;
        const Vector3 d = Unit(q->position - p->position);
        if (!haveDirection) {
            d0 = d;
            haveDirection = true;
        } else if (VecLength(Cross(d0, d)) > Epsilon) {
            return false;
        }
    }
    return true;
}

int32_t IsPlaneCurveConvex(bool closed, const Plane& plane, ListEnds<const PointNode> chain) {
    Vector3 u, w;
    VecPerpendicular(plane.normal, u);
    VecCross(plane.normal, u, w);
    Extended firstSign = 0;
    for (const PointNode* v = chain.head; v; v = After(v, chain.tail)) {
        const PointNode* b = After(v, chain.tail);
        const PointNode* c = After(b, chain.tail);
        if (!c) {
            if (!closed) break;
            // Wrapping round: (before tail, tail, head) and (tail, head, second).
            if (!b) b = chain.head;
            // In a closed chain A, B, C, D the walk at C takes C, D, A and at D takes D, A, B.
            c = After(b, chain.tail) ? After(b, chain.tail) : chain.head;
            // Chains of one or two nodes would wrap onto themselves; they end here and count as
            // convex.
            if (b == v || c == v || b == c) break;
        }
        Extended area = Triangle2SignedArea(InPlane(v->position, u, w), InPlane(b->position, u, w),
                                            InPlane(c->position, u, w));
        SnapToZeroOrUnit(area);
        if (area == 0) continue;
        // The first triple that really turns fixes the sense; a later product below zero means a
        // turn the other way.
        if (firstSign == 0) firstSign = area;
        else if (firstSign * area < 0) return 0;
    }
    return 1;
}

}  // namespace kiv
