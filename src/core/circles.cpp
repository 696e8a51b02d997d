#include "core/circles.h"

#include "core/intersections.h"

#include <algorithm>
#include <cmath>

namespace kiv {

namespace {

// Gaps up to this size between a distance and a radius are rounding, not a miss: the line or the
// circles touch there.
constexpr Extended TouchingGap = Epsilon * Epsilon;

Vector3 Along(const Vector3& p, const Vector3& dir, Extended s) {
    Vector3 x;
    VecLinComb(p, dir, x, 1, s);
    return x;
}

// The plane of the points equally far from P and Q.
Plane BisectorPlane(const Vector3& p, const Vector3& q) {
    Vector3 mid, normal;
    VecLinComb(p, q, mid, 0.5L, 0.5L);
    VecLinComb(q, p, normal, 1, -1);
    Plane e;
    PlaneFromPointNormal(mid, normal, e);
    return e;
}

// A factor of Heron's product is half a gap between a distance and a radius; negative only by
// rounding, it counts as zero.
Extended CleanHeronFactor(Extended f) { return (f < 0 && f > -TouchingGap / 2) ? 0 : f; }

}  // namespace

void CircleThroughThreePoints(const Plane& e, const Vector3& a, const Vector3& b, const Vector3& c,
                              Vector3& centre, Extended& radius, int32_t& flag) {
    Vector3 m;
    ThreePlanesIntersection(BisectorPlane(a, c), BisectorPlane(a, b), e, m, flag);
    if (flag == 1) return;
    Extended r = PointDistance(m, a);
    RoundToDecimalsPlusOne(r, 9);
    centre = m;
    radius = r;
}

void LineSphereIntersection(const Vector3& a, const Vector3& b, const Vector3& c, Extended r,
                            Vector3& x1, Vector3& x2, uint8_t& found) {
    found = 0;
    Vector3 foot;
    Extended h = 0;
    if (PointLineFoot(c, a, b, foot, h) != 0) return;
    const Extended q = r * r - h * h;
    if (q < 0 && h - fabsl(r) > TouchingGap) return;
    Vector3 u;
    VecLinCombUnit(b, a, u, 1, -1);
    const Extended root = std::sqrt(std::max(q, Extended(0)));
    x1 = Along(foot, u, root);
    x2 = Along(foot, u, -root);
    found = 1;
}

void CircleCircleIntersection(const Vector3& m1, const Vector3& m2, const Plane& e, Extended r1, Extended r2,
                              Vector3& x1, Vector3& x2, uint8_t& found) {
    found = 0;
    const Extended dist = PointDistance(m1, m2);
    if (dist > r1 + r2 + TouchingGap || dist < Epsilon) return;
    Vector3 u;
    VecLinComb(m2, m1, u, 1 / dist, -1 / dist);
    if (fabsl(dist - (r1 + r2)) < Epsilon) {
        const Vector3 touch = Along(m1, u, r1);
        x1 = touch;
        x2 = touch;
        found = 1;
        return;
    }
    // Heron's formula for the triangle M1, M2, X gives the height h of X over M1M2.
    const Extended g = (r1 + r2 + dist) / 2;
    const Extended p = CleanHeronFactor(g - r1) * g * CleanHeronFactor(g - r2) * CleanHeronFactor(g - dist);
    if (p < 0) return;
    const Extended h = 2 * std::sqrt(p) / dist;
    const int32_t sigma = SignOf(r1 * r1 + dist * dist - r2 * r2);
    const Vector3 foot = Along(m1, u, sigma * std::sqrt(std::max(r1 * r1 - h * h, Extended(0))));
    Vector3 side, w;
    VecScale(u, side, sigma == 0 ? 1 : sigma);
    VecCross(side, e.normal, w);
    const Extended wLen = VecLength(w);
    if (!(wLen > ZeroEpsilon * VecLength(e.normal))) return;  // E does not hold the line of the centres
    VecScale(w, w, 1 / wLen);
    x1 = Along(foot, w, h);
    x2 = Along(foot, w, -h);
    found = 1;
}

}  // namespace kiv
