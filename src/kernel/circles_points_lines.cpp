// Circles through points and touching lines: power of a point and angle bisectors.
#include <cmath>

#include "core/intersections.h"
#include "core/rotations.h"
#include "kernel/circle_solutions.h"

namespace kiv {

namespace {

Vector3 PlaneNormal(const Plane& plane) { return Unit(plane.normal); }

// Projects P onto the endless line through A and B, so the foot may fall outside the segment. A
// and B must lie apart to give a direction; the callers check that first.
Vector3 Foot(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 d = Unit(b - a);
    return a + VecDot(p - a, d) * d;
}

// The circle touching a line at T (u the line's normal in the plane) and passing through Q.
CircleCandidate TouchingAtThrough(const Vector3& t, const Vector3& u, const Vector3& q) {
    // The centre T + k·u is as far from Q as from T when |TQ|² = 2k·(TQ·u). With T = (0,0), u =
    // (0,1) and Q = (3,9), k = 90 / 18 = 5: centre (0,5), radius 5. A negative k puts the centre
    // on the other side of the line, hence the absolute value in the radius.
    const Vector3 tq = q - t;
    const Extended along = VecDot(tq, u);
    // A point Q on the touching line would need an endless radius, so the candidate comes back
    // with found false.
    if (std::abs(along) < ZeroEpsilon) return {};
    const Extended k = VecDot(tq, tq) / (2 * along);
    return {true, t + k * u, t, std::abs(k)};
}

bool PlaneOfFour(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2, Plane& plane) {
    int32_t failed = 1;
    PlaneThroughPoints(a1, b1, a2, plane, failed);
    if (failed) PlaneThroughPoints(a1, b1, b2, plane, failed);
    return failed == 0 && PointInPlane(a2, plane) && PointInPlane(b2, plane);
}

}  // namespace

// False means that the input gives no usable line, chord or common plane. True with an empty
// result means that the input is valid but no circle was found, so callers have to count the
// candidates as well.
bool CirclesThroughTwoPointsTangentToLine(const Vector3& p1, const Vector3& p2, const Vector3& a, const Vector3& b,
                                          CircleCandidates<2>& out, Plane& plane) {
    out = {};
    if (PointDistance(p1, p2) < Epsilon || PointDistance(a, b) < Epsilon) return false;
    int32_t failed = 1;
    PlaneThroughPoints(p1, p2, a, plane, failed);
    if (failed) PlaneThroughPoints(p1, p2, b, plane, failed);
    if (failed || !PointInPlane(b, plane)) return false;
    const Vector3 n = PlaneNormal(plane);
    const Vector3 d = Unit(b - a);
    const Vector3 u = Unit(Cross(n, d));
    // Signed distances from the line: the signs tell the side of each point, and equal values mean
    // that the chord runs parallel to the line.
    const Extended h1 = VecDot(p1 - a, u), h2 = VecDot(p2 - a, u);
    // Points on opposite sides of the line: no circle can touch it.
    if ((h1 > Epsilon && h2 < -Epsilon) || (h1 < -Epsilon && h2 > Epsilon)) return true;
    const bool on1 = std::abs(h1) < Epsilon, on2 = std::abs(h2) < Epsilon;
    // A touching circle meets the line in one point only, so it cannot pass through two different
    // points of it.
    if (on1 && on2) return true;
    // A chord parallel to the line has no crossing with it to measure from. By symmetry the single
    // touching point lies opposite the middle of the chord.
    if (std::abs(h1 - h2) < Epsilon) {
        const Vector3 t = Foot(Midpoint(p1, p2), a, b);
        out[0] = TouchingAtThrough(t, u, p1);
        return true;
    }
    // A given point on the line can only be the touching point itself, which leaves one circle
    // through the other point.
    if (on1 || on2) {
        const Vector3 t = on1 ? Foot(p1, a, b) : Foot(p2, a, b);
        out[0] = TouchingAtThrough(t, u, on1 ? p2 : p1);
        return true;
    }
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersection(p1, p2, a, b, s, t, x, flag);
    if (flag) return true;
    // Power of a point: from the crossing X the touching point is √(XP1·XP2) away, to either side.
    // With the x axis as line, P1 = (0,1) and P2 = (0,4), l = 2; the touching point (2,0) gives
    // centre (2,2.5) and radius 2.5.
    const Extended l = std::sqrt(PointDistance(x, p1) * PointDistance(x, p2));
    const Vector3 ba = Unit(a - b);
    out[0] = TouchingAtThrough(x + l * ba, u, p1);
    out[1] = TouchingAtThrough(x - l * ba, u, p1);
    return true;
}

namespace {

// Centre on the bisector (X0 along w) of the circle touching line 1 (A1 along d1) at T.
CircleCandidate CentredOnBisector(const Vector3& t, const Vector3& u1, const Vector3& x0, const Vector3& w) {
    Extended s = 0, r = 0;
    Vector3 c;
    int32_t flag = 1;
    LineLineIntersectionDir(t, u1, x0, w, s, r, c, flag);
    if (flag) return {};
    return {true, c, t, std::abs(VecDot(c - t, u1))};
}

void BisectorCircles(const Vector3& p, const Vector3& a1, const Vector3& d1, const Vector3& a2, const Vector3& d2,
                     const Vector3& x0, const Vector3& w, const Vector3& n, CircleCandidates<2>& out, int& count) {
    const Vector3 u1 = Unit(Cross(n, d1));
    auto add = [&](const Vector3& t) {
        if (count < 2) {
            CircleCandidate c = CentredOnBisector(t, u1, x0, w);
            if (c.found) out[count++] = c;
        }
    };
    Vector3 mirrored;
    ReflectPointInLine(p, x0, x0 + w, mirrored);
    const Extended pp = PointDistance(p, mirrored);
    Extended s = 0, t = 0;
    int32_t flag = 1;
    if (pp < Epsilon) {
        Vector3 t0;
        LineLineIntersectionDir(p, Unit(Cross(n, w)), a1, d1, s, t, t0, flag);
        if (flag) return;
        const Extended l = PointDistance(t0, p);
        add(t0 + l * d1);
        add(t0 - l * d1);
        return;
    }
    const Vector3 across = Unit(mirrored - p);
    Vector3 on1, on2;
    LineLineIntersectionDir(p, across, a1, d1, s, t, on1, flag);
    if (flag) return;
    LineLineIntersectionDir(p, across, a2, d2, s, t, on2, flag);
    if (flag) return;
    const Extended between = PointDistance(on1, on2);
    if (std::abs(between - pp) < Epsilon) {
        add(on1);
        return;
    }
    // P lies outside the pair of angles that this bisector halves, where no circle centred on it
    // can reach.
    if (pp >= between) return;
    const Extended l = std::sqrt(PointDistance(on1, p) * PointDistance(on1, mirrored));
    add(on1 + l * d1);
    add(on1 - l * d1);
}

}  // namespace

bool CirclesTangentToTwoLinesThroughPoint(const Vector3& a1, const Vector3& b1, const Vector3& a2,
                                          const Vector3& b2, const Vector3& p, CircleCandidates<2>& out,
                                          Plane& plane) {
    out = {};
    if (PointDistance(a1, b1) < Epsilon || PointDistance(a2, b2) < Epsilon) return false;
    if (!PlaneOfFour(a1, b1, a2, b2, plane) || !PointInPlane(p, plane)) return false;
    const Vector3 n = PlaneNormal(plane);
    const Vector3 d1 = Unit(b1 - a1), d2 = Unit(b2 - a2);
    if (VecLength(Cross(d1, d2)) < Epsilon) {
        const Vector3 f1 = Foot(p, a1, b1), f2 = Foot(p, a2, b2);
        const Extended apart = PointDistance(a1, Foot(a1, a2, b2));
        const Extended e1 = PointDistance(p, f1), e2 = PointDistance(p, f2);
        // Between parallel lines each circle has half their distance as radius, so P must lie
        // between them or on one: only there do its two distances add up to the whole distance.
        // The tolerance grows with that distance.
        if (apart < Epsilon || std::abs(e1 + e2 - apart) >= ZeroEpsilon * (1 + apart)) return true;
        const Vector3 c = Midpoint(f1, f2);
        const Vector3 t1 = Foot(c, a1, b1);
        // With P on a line the shift below would be zero and give the same circle twice.
        if (e1 < Epsilon || e2 < Epsilon) {
            out[0] = {true, c, t1, apart / 2};
            return true;
        }
        // The centre runs along the middle line until it is one radius from P. Distances 1 and 4
        // give radius 2.5 and an offset of 1.5 from the middle line, so the shift is √(6.25 -
        // 1.5²) = 2 = √(1·4).
        const Extended shift = std::sqrt(e1 * e2);
        out[0] = {true, c + shift * d1, t1 + shift * d1, apart / 2};
        out[1] = {true, c - shift * d1, t1 - shift * d1, apart / 2};
        return true;
    }
    Extended s = 0, t = 0;
    Vector3 x0;
    int32_t flag = 1;
    LineLineIntersection(a1, b1, a2, b2, s, t, x0, flag);
    if (flag || PointDistance(p, x0) < Epsilon) return true;
    int count = 0;
    BisectorCircles(p, a1, d1, a2, d2, x0, Unit(d1 + d2), n, out, count);
    BisectorCircles(p, a1, d1, a2, d2, x0, Unit(d1 - d2), n, out, count);
    return true;
}

bool CirclesTangentToThreeLines(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2,
                                const Vector3& a3, const Vector3& b3, CircleCandidates<4>& out, Plane& plane) {
    out = {};
    const Vector3 a[3] = {a1, a2, a3}, b[3] = {b1, b2, b3};
    for (int i = 0; i < 3; ++i)
        if (PointDistance(a[i], b[i]) < Epsilon) return false;
    if (!PlaneOfFour(a1, b1, a2, b2, plane) || !PointInPlane(a3, plane) || !PointInPlane(b3, plane)) return false;
    Vector3 d[3];
    for (int i = 0; i < 3; ++i) d[i] = Unit(b[i] - a[i]);
    auto parallel = [&](int i, int j) { return VecLength(Cross(d[i], d[j])) < Epsilon; };
    const int parallels = int(parallel(0, 1)) + int(parallel(1, 2)) + int(parallel(0, 2));
    // Two parallel pairs among three lines make all three parallel, and no circle touches three
    // such lines.
    if (parallels >= 2) return true;
    if (parallels == 1) {
        // The parallel pair first, the crossing line last.
        const int third = parallel(0, 1) ? 2 : parallel(1, 2) ? 0 : 1;
        const int p = (third + 1) % 3, q = (third + 2) % 3;
        Extended s = 0, t = 0;
        Vector3 xp, xq;
        int32_t flag = 1;
        LineLineIntersection(a[third], b[third], a[p], b[p], s, t, xp, flag);
        if (flag) return true;
        LineLineIntersection(a[third], b[third], a[q], b[q], s, t, xq, flag);
        if (flag || PointDistance(xp, xq) < Epsilon) return true;
        const Extended apart = PointDistance(a[p], Foot(a[p], a[q], b[q]));
        const Extended sine = VecLength(Cross(d[third], d[p]));
        const Vector3 m = Midpoint(xp, xq);
        // M lies on the crossing line, so a centre moved by k along the middle line is k·sine away
        // from it; this has to equal apart / 2. With apart = 4 and a crossing angle of 30°, k = 4
        // / (2·0.5) = 4 and the distance is 2.
        const Extended k = apart / (2 * sine);
        for (int i = 0; i < 2; ++i) {
            const Vector3 c = m + (i == 0 ? k : -k) * d[p];
            out[i] = {true, c, Foot(c, a[0], b[0]), apart / 2};
        }
        return true;
    }
    Vector3 corner[3];  // corner[i] lies opposite line i
    for (int i = 0; i < 3; ++i) {
        Extended s = 0, t = 0;
        int32_t flag = 1;
        LineLineIntersection(a[(i + 1) % 3], b[(i + 1) % 3], a[(i + 2) % 3], b[(i + 2) % 3], s, t, corner[i], flag);
        if (flag) return true;
    }
    Extended side[3];  // side i is on line i, opposite corner i
    for (int i = 0; i < 3; ++i) {
        side[i] = PointDistance(corner[(i + 1) % 3], corner[(i + 2) % 3]);
        // A side of no length means that the three lines meet in one point, which leaves no
        // triangle to work from.
        if (side[i] < Epsilon) return true;
    }
    // Incentre, then the excentres opposite each corner: weights ±side.
    for (int k = 0; k < 4; ++k) {
        Extended w[3] = {side[0], side[1], side[2]};
        if (k > 0) w[k - 1] = -w[k - 1];
        // With one weight negated the total stays above zero, since two sides of a triangle are
        // longer than the third. Corners (0,0), (4,0), (0,3) have opposite sides 5, 3, 4: the
        // incentre is (12,12) / 12 = (1,1), and negating the 5 gives the excentre (12,12) / 2 =
        // (6,6).
        const Extended total = w[0] + w[1] + w[2];
        const Vector3 c = (1 / total) * (w[0] * corner[0] + w[1] * corner[1] + w[2] * corner[2]);
        const Vector3 t = Foot(c, a[0], b[0]);
        out[k] = {true, c, t, PointDistance(c, t)};
    }
    return true;
}

}  // namespace kiv
