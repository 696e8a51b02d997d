#include "geometry/pipe_rings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/list.h"
#include "core/rotations.h"

namespace kiv {

namespace {

// v / |v|; zero for a vector too short to give a direction.
Vector3 UnitOrZero(const Vector3& v) {
    const Extended length = VecLength(v);
    if (!(length > ZeroEpsilon)) return {};
    return {v.x / length, v.y / length, v.z / length};
}

bool IsZero(const Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

void AppendPoint(const Vector3& position, ListEnds<PointNode>& chain) {
    PointNode* point = NewNode<PointNode>();
    point->position = position;
    Append(point, chain);
}

// The samples of a guide held in three arrays.
struct Guide {
    const matrix& xs;
    const matrix& ys;
    const matrix& zs;
    int32_t length = 0;
    Vector3 operator[](int32_t i) const {
        const size_t k = static_cast<size_t>(i);
        return {xs[k], ys[k], zs[k]};
    }
};

// The three samples that decide the frame at sample a: (M, Q, S).
struct Triple {
    Vector3 m, q, s;
};

Triple FrameSamples(const Guide& p, int32_t a, bool closed) {
    const int32_t last = p.length - 1;
    if (a == 0) return closed ? Triple{p[last - 1], p[0], p[1]} : Triple{p[0], p[1], p[2]};
    if (!closed && a == last) return {p[a - 2], p[a - 1], p[a]};
    if (closed && a == last - 1) return {p[a - 1], p[a], p[0]};
    return {p[a - 1], p[a], p[a + 1]};
}

// The unit normal of the first plane spanned by three consecutive samples from
// sample 0 on, within the samples a guide owns; zero when there is none.
Vector3 FirstGuideNormal(const Guide& p, const Triple& t, bool closed) {
    Plane plane;
    int32_t failed = 1;
    PlaneThroughPoints(t.m, t.q, t.s, plane, failed);
    const int32_t limit = closed ? p.length - 2 : p.length - 1;
    for (int32_t i = 0; failed != 0 && i + 3 <= limit; ++i)
        PlaneThroughPoints(p[i + 1], p[i + 2], p[i + 3], plane, failed);
    return failed == 0 ? plane.normal : Vector3{};
}

struct Frame {
    Vector3 g;  // in-plane normal
    Vector3 h;  // binormal
};

// Step of the in-plane normal where the three samples span a plane.
Vector3 InPlaneNormal(const Guide& p, int32_t a, const Triple& t, const Vector3& h, const Vector3& e, bool closed) {
    if (VecLength(e) >= Epsilon) {
        // Along the guide, so that g falls on the same side as a bisector would.
        const Vector3 forward = VecDot(e, t.s - t.m) < 0 ? -e : e;
        return UnitOrZero(Cross(h, forward));
    }
    if (!closed && a == p.length - 1) return UnitOrZero(Cross(h, p[a] - p[a - 1]));
    if (!closed && a == 0) return UnitOrZero(Cross(h, p[1] - p[0]));
    const Vector3 g = AngleBisectorDirection(t.m, t.q, t.s);
    // A straight angle has no bisector; the normal of the straight piece serves.
    return IsZero(g) ? UnitOrZero(Cross(h, t.s - t.q)) : g;
}

Frame RingFrame(const Guide& p, int32_t a, const Triple& t, const Vector3& e, bool convex, bool closed) {
    CurveRingState& state = curveRings();
    Frame f;
    Plane plane;
    int32_t failed = 1;
    PlaneThroughPoints(t.m, t.q, t.s, plane, failed);
    if (failed != 0 && a > 0) {
        f.h = state.PrevRingBinormal;
        f.g = UnitOrZero(Cross(f.h, t.s - t.q));
        if (IsZero(f.g)) f.g = state.PrevRingNormal;  // coinciding samples
        return f;
    }
    f.h = failed == 0 ? plane.normal : FirstGuideNormal(p, t, closed);
    if (IsZero(f.h)) VecPerpendicular(t.s - t.q, f.h);  // a straight guide has no plane
    if (a > 0 && !convex && VecDot(f.h, state.PrevRingBinormal) < 0) f.h = -f.h;
    state.PrevRingBinormal = f.h;
    f.g = InPlaneNormal(p, a, t, f.h, e, closed);
    if (a > 0 && !convex && VecDot(f.g, state.PrevRingNormal) < 0) f.g = -f.g;
    state.PrevRingNormal = f.g;
    return f;
}

}  // namespace

CurveRingState& curveRings() {
    static CurveRingState state;
    return state;
}

void ResetCurveRingState() { curveRings() = CurveRingState{}; }

Vector3 AngleBisectorDirection(const Vector3& p, const Vector3& q, const Vector3& s) {
    const Vector3 a = UnitOrZero(p - q), b = UnitOrZero(s - q);
    if (IsZero(a) || IsZero(b)) return {};
    return UnitOrZero(a + b);
}

void BuildRingAroundLinePoint(int32_t a, int32_t count, const Vector3& d, ListEnds<PointNode>& chain,
                              ListEnds<PointNode> guide, Extended r) {
    const int32_t n = std::abs(count);
    const PointNode* vertex = At(static_cast<long>(a) + 1, guide.head, guide.tail);
    if (!vertex || n < 1 || r < Epsilon) return;
    const Vector3& c = vertex->position;
    Vector3 point = {c.x + r * d.x, c.y + r * d.y, c.z + r * d.z};
    const Extended step = 360.0L / n;
    for (int32_t k = 0; k < n; ++k) {
        AppendPoint(point, chain);
        int32_t flag = 0;
        RotatePointAboutAxis(guide.head->position, guide.tail->position, point.x, step, point.y, point.z, flag);
    }
}

void BuildRingAroundCurvePoint(int32_t a, int32_t count, const Vector3& e, ListEnds<PointNode>& chain,
                               const matrix& xs, const matrix& ys, const matrix& zs, bool convex, bool closed,
                               Extended r) {
    const int32_t n = std::abs(count);
    const size_t size = std::min({xs.size(), ys.size(), zs.size()});
    const Guide p{xs, ys, zs, static_cast<int32_t>(std::min<size_t>(size, INT32_MAX))};
    // A closed guide's last sample repeats its first and carries no ring of its own.
    const int32_t lastSample = closed ? p.length - 2 : p.length - 1;
    if (n < 1 || p.length < 3 || a < 0 || a > lastSample) return;
    const Triple t = FrameSamples(p, a, closed);
    const Frame f = RingFrame(p, a, t, e, convex, closed);
    // Off the ends of an open guide the ring is a circle normal to the end chord;
    // elsewhere the section of the straight piece by the bisecting plane.
    Extended u = 1;
    if (closed || (a > 0 && a < p.length - 1)) {
        const Extended c = VecDot(f.g, UnitOrZero(t.s - t.q));
        u = sqrtl(fmaxl(0, 1 - c * c));
        if (!(u > ZeroEpsilon)) u = 1;  // a guide turning back on itself has no section
    }
    const Vector3 centre = p[a];
    const Extended phi = 360.0L / n * DegToRad;
    for (int32_t k = 0; k < n; ++k) {
        const Extended along = r * cosl(k * phi) / u, across = r * sinl(k * phi);
        AppendPoint({centre.x + along * f.g.x + across * f.h.x, centre.y + along * f.g.y + across * f.h.y,
                     centre.z + along * f.g.z + across * f.h.z},
                    chain);
    }
}

}  // namespace kiv
