#include "geometry/curve_chains.h"

#include <cmath>

namespace kiv {

namespace {

// The node after p within the chain; nil past its last node.
const PointNode* After(const PointNode* p, const PointNode* last) {
    return (!p || p == last) ? nullptr : p->next;
}

// Image positions in the plane: any frame of the plane keeps the turning sense.
Vector2 InPlane(const Vector3& p, const Vector3& u, const Vector3& w) { return {VecDot(p, u), VecDot(p, w)}; }

}  // namespace

void PlaneOfPointList(const PointNode* first, const PointNode* last, Plane& plane, int32_t& failed) {
    failed = 1;
    plane = Plane{};
    Plane found;
    const PointNode* third = nullptr;
    for (const PointNode* p = first; p; p = After(p, last)) {
        const PointNode* q = After(p, last);
        const PointNode* r = After(q, last);
        if (!r) return;  // no triple spans a plane
        int32_t flat = 1;
        PlaneThroughPoints(p->position, q->position, r->position, found, flat);
        if (flat == 0) {
            third = r;
            break;
        }
    }
    if (!third) return;
    for (const PointNode* p = After(third, last); p; p = After(p, last))
        if (!PointInPlane(p->position, found)) return;
    plane = found;
    failed = 0;
}

bool PointListCollinear(const PointNode* first, const PointNode* last) {
    // A leading repeated point gives no direction; the first real segment does.
    Vector3 d0;
    for (const PointNode* p = first; p; p = After(p, last)) {
        const PointNode* q = After(p, last);
        if (!q) return true;
        const Vector3 d = q->position - p->position;
        if (VecLength(d0) < Epsilon) {
            d0 = d;
            continue;
        }
        if (VecLength(Cross(d, d0)) >= Epsilon) return false;
    }
    return true;
}

int32_t CoordinatePlaneOfPoints(const PointNode* first, const PointNode* last) {
    if (!first) return 0;
    bool xZero = true, yZero = true, zZero = true;
    for (const PointNode* p = first; p; p = After(p, last)) {
        xZero = xZero && fabsl(p->position.x) < Epsilon;
        yZero = yZero && fabsl(p->position.y) < Epsilon;
        zZero = zZero && fabsl(p->position.z) < Epsilon;
    }
    if (xZero) return 1;
    if (yZero) return 2;
    if (zZero) return 3;
    return 0;
}

bool IsChainParallelToZAxis(const PointNode* first, const PointNode* last) {
    for (const PointNode* p = first; p; p = After(p, last)) {
        const PointNode* q = After(p, last);
        if (!q) break;
        const Vector3 d = q->position - p->position;
        if (VecLength(d) < Epsilon) continue;
        const Vector3 u = Unit(d);
        if (fabsl(u.x) > Epsilon || fabsl(u.y) > Epsilon) return false;
    }
    return true;
}

bool AreChainsJoinedByParallelLines(const PointNode* first1, const PointNode* last1, const PointNode* first2,
                                    const PointNode* last2) {
    bool haveDirection = false;
    Vector3 d0;
    for (const PointNode *p = first1, *q = first2; p && q; p = After(p, last1), q = After(q, last2)) {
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

int32_t IsPlaneCurveConvex(bool closed, const Plane& plane, const PointNode* first, const PointNode* last) {
    Vector3 u, w;
    VecPerpendicular(plane.normal, u);
    VecCross(plane.normal, u, w);
    Extended firstSign = 0;
    for (const PointNode* v = first; v; v = After(v, last)) {
        const PointNode* b = After(v, last);
        const PointNode* c = After(b, last);
        if (!c) {
            if (!closed) break;
            // Wrapping round: (before tail, tail, head) and (tail, head, second).
            if (!b) b = first;
            c = After(b, last) ? After(b, last) : first;
            if (b == v || c == v || b == c) break;
        }
        Extended area = Triangle2SignedArea(InPlane(v->position, u, w), InPlane(b->position, u, w),
                                            InPlane(c->position, u, w));
        SnapToZeroOrUnit(area);
        if (area == 0) continue;
        if (firstSign == 0) firstSign = area;
        else if (firstSign * area < 0) return 0;
    }
    return 1;
}

}  // namespace kiv
