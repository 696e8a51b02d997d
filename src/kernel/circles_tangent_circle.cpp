// Circles through points or touching lines that also touch a given circle.
#include <cmath>

#include "core/circles.h"
#include "core/intersections.h"
#include "core/model_bounds.h"
#include "core/small_geometry.h"
#include "kernel/circle_solutions.h"

namespace kiv {

namespace {

Vector3 Foot(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 d = Unit(b - a);
    return a + VecDot(p - a, d) * d;
}

Extended Rounded6(Extended x) {
    RoundToDecimalsPlusOne(x, 5);
    return x;
}

// The same circle can come from both families or both bisectors, so equal centre and radius are
// stored once. The count must start at zero; candidates beyond the capacity are dropped.
void Append(const CircleCandidate& c, CircleCandidate* out, int capacity, int& count) {
    if (!c.found || count >= capacity) return;
    for (int i = 0; i < count; ++i)
        if (PointsEqual(out[i].centre, c.centre) && std::abs(out[i].radius - c.radius) < Epsilon) return;
    out[count++] = c;
}

}  // namespace

void CirclesThroughTwoPointsTangentToCircle(const Vector3& p1, const Vector3& p2, const Plane& plane,
                                            const Vector3& m, Extended r, const Objektdaten* object,
                                            CircleCandidates<2>& out) {
    out = {};
    const Vector3 n = Unit(plane.normal);
    const Extended da = Rounded6(PointDistance(m, p1)), db = Rounded6(PointDistance(m, p2));
    // A circle through two points of the given circle already meets it twice and so cannot touch
    // it.
    if (std::abs(da - r) < Epsilon && std::abs(db - r) < Epsilon) return;
    // With one point inside and the other outside, each circle through both crosses the given one.
    if ((da < r - Epsilon && db > r + Epsilon) || (db < r - Epsilon && da > r + Epsilon)) return;
    const Vector3 mid = Midpoint(p1, p2);
    int count = 0;
    // The edge test comes first, so a touching point off the object's edges costs no circle
    // construction.
    auto throughTouch = [&](const Vector3& t) {
        if (!PointOnObjectEdges(t, object)) return;
        Vector3 c;
        Extended radius = 0;
        int32_t flag = 1;
        CircleThroughThreePoints(plane, p1, p2, t, c, radius, flag);
        if (flag == 0) Append({true, c, t, radius}, out.data(), 2, count);
    };
    // M is equally far from both points and so lies on the perpendicular bisector of the chord.
    // The centres are on it too, which leaves only the two ends of the diameter along u as
    // touching points.
    if (std::abs(da - db) < Epsilon) {
        const Vector3 u = Unit(Cross(p2 - p1, n));
        for (const Extended sign : {1.0L, -1.0L}) {
            const Vector3 t = m + sign * r * u;
            if (PointsEqual(t, mid) || !PointOnObjectEdges(t, object)) continue;
            // Centre on the line through M along u, as far from t as from P1.
            const Vector3 tp = p1 - t;
            const Extended along = VecDot(tp, u);
            if (std::abs(along) < ZeroEpsilon) continue;
            // The distances to T and P1 are equal at |TP|² / (2·TP·u). With M = (0,0), r = 1, P1 =
            // (3,4) and T = (0,1), this is 18 / 6 = 3: centre (0,4), radius 3.
            const Vector3 c = t + (VecDot(tp, tp) / (2 * along)) * u;
            Append({true, c, t, PointDistance(c, t)}, out.data(), 2, count);
        }
        return;
    }
    const Extended mm = PointDistance(mid, m);
    const Vector3 towards = Unit(m - mid);
    // Distance from the chord's middle to the line of equal power between the given circle and the
    // circle with P1P2 as diameter. Dividing by mm relies on the branch above, since M in the
    // middle of the chord would make da and db equal.
    const Extended s = (VecDot(p1 - mid, p1 - mid) - r * r + mm * mm) / (2 * mm);
    const Vector3 axisPoint = mid + s * towards;
    Extended sx = 0, tx = 0;
    Vector3 x;
    int32_t flag = 1;
    // X, where that line meets P1P2, has equal power to the given circle and to every circle
    // through P1 and P2. A tangent from X to the given circle therefore ends at a touching point
    // we want.
    LineLineIntersectionDir(axisPoint, Cross(n, towards), p1, Unit(p2 - p1), sx, tx, x, flag);
    // Without a crossing the chord is perpendicular to the line from its middle to M, and the
    // touching points lie on that line.
    if (flag) {
        throughTouch(m + r * towards);
        throughTouch(m - r * towards);
        return;
    }
    Vector3 t1, t2;
    int32_t found = 0;
    TangentPointsFromPoint(x, m, n, r, t1, t2, found);
    if (found) {
        throughTouch(t1);
        throughTouch(t2);
        return;
    }
    // X serves as the touching point itself here. If P1 lies on the given circle its power is zero
    // and X is P1; the centre is then where line MX meets the perpendicular bisector of the chord.
    if (!PointOnObjectEdges(x, object)) return;
    Vector3 c;
    LineLineIntersectionDir(mid, Unit(Cross(n, p2 - p1)), m, Unit(x - m), sx, tx, c, flag);
    if (flag == 0) Append({true, c, x, PointDistance(c, x)}, out.data(), 2, count);
}

namespace {

// The frame of a line and a circle: origin F (foot of M), o along the line, e towards M.
struct LineCircleFrame {
    Vector3 f, o, e;
    // h is a distance and not signed: e points to M, so M has the coordinates (0, h) in this
    // frame.
    Extended h = 0, r = 0;
    Vector3 m;
};

LineCircleFrame FrameOf(const Vector3& a, const Vector3& b, const Vector3& m, Extended r, const Vector3& n) {
    LineCircleFrame fr;
    fr.o = Unit(b - a);
    fr.f = Foot(m, a, b);
    fr.h = PointDistance(m, fr.f);
    // With M on the line the foot is M itself and gives no direction, so a perpendicular in the
    // plane is taken; either side will do because h is then near zero.
    fr.e = fr.h <= Epsilon ? Unit(Cross(b - a, n)) : Unit(m - fr.f);
    fr.r = r;
    fr.m = m;
    return fr;
}

// The centres touching the line and the circle lie on y = s²/(2w) + c0 (x = s along o, y along e).
struct Parabola {
    Extended w = 0, c0 = 0;
};

int Families(const LineCircleFrame& fr, Parabola (&family)[2]) {
    // The centre (s, y) is |y| from the line and |y ± r| from M, so s² + (y - h)² = (y ± r)²,
    // which gives w = h ± r. For h = 5 and r = 1 the vertices are y = 2, a circle touching at
    // (0,4) from outside, and y = 3, one around the given circle touching at (0,6).
    family[0] = {fr.h + fr.r, (fr.h - fr.r) / 2};
    // The second w would be zero here and cannot be divided by. Callers take a result of 1 as the
    // sign to handle the circles touching at F separately.
    if (std::abs(fr.h - fr.r) < Epsilon) return 1;
    family[1] = {fr.h - fr.r, (fr.h + fr.r) / 2};
    return 2;
}

// The circle of parameter s on the parabola, with its touching point on the given circle.
CircleCandidate OnParabola(const LineCircleFrame& fr, const Parabola& pa, Extended s, const Objektdaten* object) {
    const Extended y = s * s / (2 * pa.w) + pa.c0;
    const Vector3 c = fr.f + s * fr.o + y * fr.e;
    const Extended radius = std::abs(y);
    // Concentric circles have no single line of centres and so no touching point to name.
    if (PointDistance(c, fr.m) < Epsilon) return {};
    const Vector3 toward = Unit(fr.m - c);
    Vector3 t = c + radius * toward;
    // The touching point lies on the line of centres, on either side of C. For r = 5, a radius of
    // 2 and centres 3 apart, the side towards M ends 1 from M, but the far side ends 5 from it and
    // is the right one.
    if (std::abs(PointDistance(t, fr.m) - fr.r) >= Epsilon) t = c - radius * toward;
    if (!PointOnObjectEdges(t, object)) return {};
    return {true, c, t, radius};
}

// Real roots of a·s² + b·s + c = 0 in the fixed order; a double root once.
int Roots(Extended a, Extended b, Extended c, Extended (&root)[2]) {
    if (std::abs(a) < Epsilon) {
        if (std::abs(b) < Epsilon) return 0;
        root[0] = -c / b;
        return 1;
    }
    Extended disc = b * b - 4 * a * c;
    // Rounding can push a double root slightly below zero, which would lose the circle; a
    // discriminant this small counts as zero and gives one root.
    if (std::abs(disc) < Epsilon) disc = 0;
    if (disc < 0) return 0;
    root[0] = (std::sqrt(disc) - b) / (2 * a);
    root[1] = (-b - std::sqrt(disc)) / (2 * a);
    return disc == 0 ? 1 : 2;
}

}  // namespace

void CirclesThroughPointTangentToLineAndCircle(const Vector3& a, const Vector3& b, const Vector3& p,
                                               const Plane& plane, const Vector3& m, Extended r,
                                               const Objektdaten* object, CircleCandidates<4>& out) {
    out = {};
    if (PointDistance(a, b) < Epsilon) return;
    const LineCircleFrame fr = FrameOf(a, b, m, r, Unit(plane.normal));
    const Extended px = VecDot(p - fr.f, fr.o), py = VecDot(p - fr.f, fr.e);
    Parabola family[2];
    const int families = Families(fr, family);
    int count = 0;
    if (families == 1) {
        // The circle touches the line at F: the circle through P touching the line there touches both.
        const Vector3 fp = p - fr.f;
        // This circle belongs to the family that Families leaves out. P on the line gives none.
        const Extended along = VecDot(fp, fr.e);
        if (std::abs(along) >= Epsilon && PointOnObjectEdges(fr.f, object)) {
            const Extended k = VecDot(fp, fp) / (2 * along);
            Append({true, fr.f + k * fr.e, fr.f, std::abs(k)}, out.data(), 4, count);
        }
    }
    for (int k = 0; k < families; ++k) {
        // |C(s) − P|² = R(s)² reduces to (1 − py/w)·s² − 2px·s + px² + py² − 2py·c0 = 0.
        Extended root[2];
        // With M = (0,5), r = 1 and P = (9,9), the first family has w = 6 and c0 = 2: the
        // coefficients -0.5, -18 and 126 give s = -42 and 6. For s = 6 the centre is (6,5) with
        // radius 5, which is 5 from P and 6 = 5 + 1 from M.
        const int roots = Roots(1 - py / family[k].w, -2 * px, px * px + py * py - 2 * py * family[k].c0, root);
        for (int i = 0; i < roots; ++i) Append(OnParabola(fr, family[k], root[i], object), out.data(), 4, count);
    }
}

void CirclesTangentToTwoLinesAndCircle(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2,
                                       const Plane& plane, const Vector3& m, Extended r, const Objektdaten* object,
                                       CircleCandidates<8>& out) {
    out = {};
    if (PointDistance(a1, b1) < Epsilon || PointDistance(a2, b2) < Epsilon) return;
    const Vector3 d1 = Unit(b1 - a1), d2 = Unit(b2 - a2);
    Vector3 origin[2], along[2];
    int bisectors = 0;
    // Centres equally far from both lines lie on two bisectors, or for parallel lines on the one
    // line midway between them.
    if (VecLength(Cross(d1, d2)) < Epsilon) {
        const Vector3 other = Foot(a1, a2, b2);
        if (PointDistance(a1, other) < Epsilon) return;
        origin[0] = Midpoint(a1, other);
        along[0] = d1;
        bisectors = 1;
    } else {
        Extended s = 0, t = 0;
        Vector3 x0;
        int32_t flag = 1;
        LineLineIntersection(a1, b1, a2, b2, s, t, x0, flag);
        if (flag) return;
        origin[0] = origin[1] = x0;
        along[0] = Unit(d1 + d2);
        along[1] = Unit(d1 - d2);
        bisectors = 2;
    }
    const LineCircleFrame fr = FrameOf(a1, b1, m, r, Unit(plane.normal));
    Parabola family[2];
    const int families = Families(fr, family);
    int count = 0;
    for (int k = 0; k < families; ++k) {
        const Parabola& pa = family[k];
        for (int j = 0; j < bisectors; ++j) {
            // The bisector point q + t·d lies on the parabola: a quadratic in t.
            const Extended qx = VecDot(origin[j] - fr.f, fr.o), qy = VecDot(origin[j] - fr.f, fr.e);
            const Extended dx = VecDot(along[j], fr.o), dy = VecDot(along[j], fr.e);
            Extended root[2];
            const int roots = Roots(dx * dx / (2 * pa.w), qx * dx / pa.w - dy, qx * qx / (2 * pa.w) + pa.c0 - qy, root);
            // Two families, two bisectors and two roots make at most eight circles, which is the
            // size of the result.
            for (int i = 0; i < roots; ++i)
                Append(OnParabola(fr, pa, qx + root[i] * dx, object), out.data(), 8, count);
        }
    }
    if (families == 2 || !PointOnObjectEdges(fr.f, object)) return;
    // The circle touches line 1 at F: circles touching line 1 there, centred on a bisector, touch it too.
    for (int j = 0; j < bisectors; ++j) {
        Extended s = 0, t = 0;
        Vector3 c;
        int32_t flag = 1;
        LineLineIntersectionDir(fr.f, fr.e, origin[j], along[j], s, t, c, flag);
        if (flag == 0 && PointDistance(c, fr.f) >= Epsilon)
            Append({true, c, fr.f, PointDistance(c, fr.f)}, out.data(), 8, count);
    }
}

}  // namespace kiv
