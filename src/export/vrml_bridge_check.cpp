#include "export/vrml_bridge_check.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_in_ring.h"

namespace kiv {
namespace {

Extended Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// x's distance along pq from p, and from the line through p and q.
void Along(const Vector2& x, const Vector2& p, const Vector2& q, Extended length, Extended& t, Extended& off) {
    t = ((x.x - p.x) * (q.x - p.x) + (x.y - p.y) * (q.y - p.y)) / length;
    off = Turn(p, q, x) / length;
}

bool OnInterior(const Vector2& x, const Vector2& p, const Vector2& q, Extended length) {
    Extended t = 0, off = 0;
    Along(x, p, q, length, t, off);
    return fabsl(off) < Epsilon && t > Epsilon && t < length - Epsilon;
}

// Segment ab meets pq somewhere other than at p or q.
bool Blocks(const Vector2& p, const Vector2& q, const Vector2& a, const Vector2& b) {
    const Extended length = Point2Distance(p, q);
    if (OnInterior(a, p, q, length) || OnInterior(b, p, q, length)) return true;
    Extended ta = 0, da = 0, tb = 0, db = 0;
    Along(a, p, q, length, ta, da);
    Along(b, p, q, length, tb, db);
    if (fabsl(da) < Epsilon && fabsl(db) < Epsilon)  // on one line: overlapping, or pq inside ab
        return std::min(std::max(ta, tb), length) - std::max(std::min(ta, tb), Extended(0)) > Epsilon;
    const Extended edge = Point2Distance(a, b);
    if (edge < Epsilon) return false;
    const Extended dp = Turn(a, b, p) / edge, dq = Turn(a, b, q) / edge;
    return ((da > Epsilon && db < -Epsilon) || (da < -Epsilon && db > Epsilon)) &&
           ((dp > Epsilon && dq < -Epsilon) || (dp < -Epsilon && dq > Epsilon));
}

}  // namespace

BridgeCheck::BridgeCheck(const std::vector<std::vector<const PointNode*>>& rings, size_t outer,
                         const std::vector<size_t>& holes, const Vector3& normal)
    : outer_(outer), holes_(holes) {
    const Vector3 n = Unit(normal);
    VecPerpendicular(n, u_);
    v_ = Cross(n, u_);
    for (const auto& ring : rings) {
        rings_.emplace_back();
        for (const PointNode* p : ring) rings_.back().push_back(Flat(p->position));
    }
}

Vector2 BridgeCheck::Flat(const Vector3& p) const { return {VecDot(p, u_), VecDot(p, v_)}; }

bool BridgeCheck::Inside(const Vector2& p) const {
    if (!InRing(rings_[outer_], p)) return false;
    return std::none_of(holes_.begin(), holes_.end(), [&](size_t h) { return InRing(rings_[h], p); });
}

bool BridgeCheck::Clear(const Vector3& from, const Vector3& to) const {
    const Vector2 p = Flat(from), q = Flat(to);
    if (Point2Distance(p, q) < Epsilon) return true;  // the rings touch there: nothing to cross
    for (const auto& ring : rings_)
        for (size_t i = 0; i < ring.size(); ++i)
            if (Blocks(p, q, ring[i], ring[(i + 1) % ring.size()])) return false;
    for (const Segment& bridge : bridges_)
        if (Blocks(p, q, bridge.first, bridge.second)) return false;
    return Inside({(p.x + q.x) / 2, (p.y + q.y) / 2});
}

void BridgeCheck::Lay(const Vector3& from, const Vector3& to) { bridges_.push_back({Flat(from), Flat(to)}); }

}  // namespace kiv
