// Circles touching two or three circles: the point-and-two-circles problem in a frame on the line of
// centres, the line case by intersecting parabolas, three circles by shrinking to a point.
#include "kernel/apollonius_solvers.h"

#include <cmath>
#include <utility>

#include "core/circles.h"
#include "core/intersections.h"
#include "core/model_bounds.h"
#include "core/rotations.h"
#include "core/small_geometry.h"

namespace kiv {

// Where a circle (M1, r) touches a circle (M2, d), the touching point lies on their line of
// centres, on one side of M1 or the other. With M1 at 0, M2 at 5 and r = 2, d = 3 accepts the
// point at 2; d = 7 finds distance 3 there and takes the point at −2. The second point is returned
// untested, so the caller must know that the circles touch.
Vector3 PointOnCircleTowards(const Vector3& m1, const Vector3& m2, Extended d, Extended r) {
    const Vector3 u = Unit(m2 - m1);
    const Vector3 first = m1 + r * u;
    if (std::abs(PointDistance(first, m2) - d) < Epsilon) return first;
    return m1 - r * u;
}

// Radii out of order by less than Epsilon count as ascending, so nearly equal circles keep their
// places. Otherwise two exchanges bring the largest to the third place and the last one orders the
// first two.
void SortCirclesByRadius(Vector3& m1, Extended& r1, Vector3& m2, Extended& r2, Vector3& m3, Extended& r3) {
    if (r1 < r2 + Epsilon && r2 < r3 + Epsilon) return;
    auto order = [](Vector3& ma, Extended& ra, Vector3& mb, Extended& rb) {
        if (rb < ra) {
            std::swap(ma, mb);
            std::swap(ra, rb);
        }
    };
    order(m1, r1, m2, r2);
    order(m2, r2, m3, r3);
    order(m1, r1, m2, r2);
}

namespace {

bool OnBoth(const Vector3& t1, const Vector3& t2, const Objektdaten* o1, const Objektdaten* o2) {
    return PointOnObjectEdges(t1, o1) && PointOnObjectEdges(t2, o2);
}

// The image touches the same circles only if their centres and P lie on the line AB: callers pass
// M1 and P for concentric circles, M1 and M2 when P is on the line of centres.
void AddWithMirror(const Vector3& x, const Vector3& t1, const Vector3& t2, Extended rho, const Vector3& a,
                   const Vector3& b, CircleSolutionTable& table) {
    AddApolloniusSolution(x, t1, t2, rho, table);
    Vector3 mx, m1, m2;
    ReflectPointInLine(x, a, b, mx);
    ReflectPointInLine(t1, a, b, m1);
    ReflectPointInLine(t2, a, b, m2);
    AddApolloniusSolution(mx, m1, m2, rho, table);
}

void ConcentricCase(const Vector3& p, const Vector3& m1, Extended r1, Extended r2, const Vector3& n,
                    const Objektdaten* o1, const Objektdaten* o2, CircleSolutionTable& table) {
    const Extended dp = PointDistance(m1, p);
    // P at the common centre would give no direction e and a division by zero in x.
    if (dp < Epsilon) return;
    const Vector3 e = Unit(p - m1), f = Unit(Cross(n, e));
    const Extended sigma = r2 <= r1 ? 1 : -1;
    // Pairs of radius and distance of the centre from M1. For radii 1 and 3 the circle in the ring
    // has radius 1 at distance 2, the one surrounding the inner circle radius 2 at distance 1. The
    // caller has ruled out equal radii, so the distance is not 0 and u has a direction.
    const Extended families[2][2] = {{std::abs(r1 - r2) / 2, (r1 + r2) / 2}, {(r1 + r2) / 2, std::abs(r1 - r2) / 2}};
    for (const auto& family : families) {
        const Extended rho = family[0], c = family[1];
        // The centre is at distance c from M1 and rho from P; subtracting the two circle equations
        // leaves x, its coordinate along e.
        const Extended x = (c * c - rho * rho + dp * dp) / (2 * dp);
        Extended y2 = c * c - x * x;
        RoundToDecimalsPlusOne(y2, 5);
        if (y2 < 0) {
            // P on one of the two circles puts the centre on the line M1P, where rounding can push
            // y2 just below 0.
            if (y2 <= -Epsilon) continue;
            y2 = 0;
        }
        const Vector3 centre = m1 + x * e + std::sqrt(y2) * f;
        const Vector3 u = Unit(centre - m1);
        // With sigma = −1, circle 1 being the smaller, t1 is the inner end of the diameter through
        // M1: for radii 1 and 3 the ring circle gives 2 − 1 = 1 and 2 + 1 = 3.
        const Vector3 t1 = centre + sigma * rho * u, t2 = centre - sigma * rho * u;
        if (OnBoth(t1, t2, o1, o2)) AddWithMirror(centre, t1, t2, rho, m1, p, table);
    }
}

// Circles through P touching both where two circles touch each other.
bool TouchingCircles(const Vector3& p, const Vector3& m1, Extended r1, const Vector3& m2, Extended r2,
                     const Vector3& e, const Vector3& n, const Objektdaten* o1, const Objektdaten* o2,
                     CircleSolutionTable& table) {
    // Circles touching from outside, or circle 2 inside circle 1, meet on the side of M2; circle 1
    // inside circle 2 meets it on the far side. If neither point lies on circle 2, the circles do
    // not touch and the general case goes on alone.
    Vector3 x1 = m1 + r1 * e;
    if (std::abs(PointDistance(x1, m2) - r2) >= Epsilon) x1 = m1 - r1 * e;
    if (std::abs(PointDistance(x1, m2) - r2) >= Epsilon) return true;
    // False makes the caller stop with an empty table: with P at the touching point itself no
    // single circle is determined.
    if (PointDistance(p, x1) < Epsilon) return false;
    Extended s = 0, t = 0;
    Vector3 k;
    int32_t flag = 1;
    // The centre is equally far from P and x1, so it is where their perpendicular bisector cuts
    // the line of centres. With P on the common tangent the two are parallel and there is no such
    // circle.
    LineLineIntersectionDir(Midpoint(p, x1), Unit(Cross(p - x1, n)), x1, e, s, t, k, flag);
    if (flag) return true;
    if (OnBoth(x1, x1, o1, o2)) AddApolloniusSolution(k, x1, x1, PointDistance(k, x1), table);
    return true;
}

// The four sign pairs of the frame on the line of centres (M1 + x·e + y·f).
void SignPairs(const Vector3& p, const Vector3& m1, Extended r1, const Vector3& m2, Extended r2, Extended d,
               const Vector3& e, const Vector3& f, Extended pe, Extended h, const Objektdaten* o1,
               const Objektdaten* o2, CircleSolutionTable& table) {
    // A sign of 1 means touching from outside, centre distance rho + r; −1 means one circle inside
    // the other, distance |rho − r|.
    const int signs[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& sign : signs) {
        const Extended s1 = sign[0], s2 = sign[1];
        // Subtracting the equations for the distances to M1 and M2 makes x linear in the unknown
        // radius, x = g1·rho + g; putting that into the first gives y² = a·rho² + hh·rho + j.
        const Extended g1 = (s1 * r1 - s2 * r2) / d, g = (r1 * r1 + d * d - r2 * r2) / (2 * d);
        const Extended a = 1 - g1 * g1, hh = 2 * s1 * r1 - 2 * g1 * g, j = r1 * r1 - g * g;
        const Extended l = 2 * g1 * pe - 2 * g1 * g - hh;
        const Extended k = -g * g - pe * pe + 2 * g * pe - j - h * h;
        // The distance to P gives 2·h·y = −(l·rho + k); squared and set against y² this is nq·rho²
        // + oq·rho + qq = 0. For r1 = r2 = 1, d = 4, pe = 2, h = 3 and signs 1, 1 it reads 32·rho²
        // + 48·rho − 144 = 0, with roots 1.5 and −3; 1.5 gives the centre (2, 1.5).
        const Extended nq = 4 * h * h * a - l * l, oq = 4 * h * h * hh - 2 * l * k, qq = 4 * h * h * j - k * k;
        Extended roots[2];
        int count = 0;
        if (std::abs(nq) >= Epsilon || std::abs(oq) < Epsilon) {
            Extended disc = oq * oq - 4 * nq * qq;
            // P on the line of centres (h = 0) always gives a double root, so rounding must not
            // turn its discriminant negative.
            if (std::abs(disc) < 1e-5L) disc = 0;
            if (disc < 0 || std::abs(nq) <= Epsilon) continue;
            roots[count++] = (std::sqrt(disc) - oq) / (2 * nq);
            roots[count++] = (-oq - std::sqrt(disc)) / (2 * nq);
        } else {
            // Without a square term the equation is linear. If oq vanishes as well, the branch
            // above skips the sign pair.
            roots[count++] = -qq / oq;
        }
        for (int i = 0; i < count; ++i) {
            const Extended rho = roots[i];
            // A negative root belongs to the pair with both signs reversed, which finds it as a
            // positive one: the −3 of the example above returns as 3 for −1, −1.
            if (!(rho > Epsilon)) continue;
            Extended y2 = a * rho * rho + hh * rho + j;
            if (std::abs(y2) < Epsilon) y2 = 0;
            if (y2 < 0) continue;
            const Extended x = g1 * rho + g, y = std::sqrt(y2);
            Vector3 centre = m1 + x * e + y * f;
            const Vector3 other = m1 + x * e - y * f;
            // Squaring lost the sign of y, so the side of the line of centres whose centre is rho
            // away from P is taken.
            if (std::abs(PointDistance(other, p) - rho) < std::abs(PointDistance(centre, p) - rho)) centre = other;
            const Vector3 t1 = PointOnCircleTowards(centre, m1, r1, rho);
            const Vector3 t2 = PointOnCircleTowards(centre, m2, r2, rho);
            if (OnBoth(t1, t2, o1, o2)) AddApolloniusSolution(centre, t1, t2, rho, table);
        }
    }
}

}  // namespace

void CirclesThroughPointTangentToTwoCircles(const Vector3& p, const Vector3& m1, Extended r1, const Vector3& m2,
                                            Extended r2, const Plane& plane, const Objektdaten* object1,
                                            const Objektdaten* object2, CircleSolutionTable& table) {
    ClearCircleSolutions(table);
    const Vector3 n = Unit(plane.normal);
    if (PointsEqual(m1, m2)) {
        if (std::abs(r1 - r2) < Epsilon) return;
        const Extended d0 = PointDistance(m1, p);
        // A circle touching both concentric circles stays within the closed ring between them, so
        // P outside it has no solution.
        if ((d0 > r1 + Epsilon && d0 > r2 + Epsilon) || (d0 < r1 - Epsilon && d0 < r2 - Epsilon)) return;
        ConcentricCase(p, m1, r1, r2, n, object1, object2, table);
        return;
    }
    // Unrounded: the grown-back three-circle solutions must touch to far better than six decimals.
    const Extended d = PointDistance(m1, m2);
    const Vector3 e = Unit(m2 - m1);
    if (!TouchingCircles(p, m1, r1, m2, r2, e, n, object1, object2, table)) return;
    const Extended along = VecDot(p - m1, e);
    const Vector3 foot = m1 + along * e;
    Extended h = PointDistance(p, foot);
    const Extended pe = along;  // negative beyond M1, away from M2
    Vector3 f = Unit(p - foot);
    // On the line of centres P gives no perpendicular, so one is built in the plane. Setting h to
    // exactly 0 is what the comparison after SignPairs relies on.
    if (h < Epsilon) {
        f = Unit(Cross(e, n));
        h = 0;
    }
    SignPairs(p, m1, r1, m2, r2, d, e, f, pe, h, object1, object2, table);
    if (h != 0) return;
    // P on the line of centres: every solution has its mirror image in that line.
    const CircleSolutionTable found = table;
    // With h = 0 both signs of y are equally far from P and SignPairs keeps one of them, so the
    // other comes from here. The loop reads a copy because AddWithMirror writes to the table.
    for (const CircleSolutionSlot& slot : found.slots)
        if (slot.used) AddWithMirror(slot.centre, slot.touch, slot.touch2, slot.radius, m1, m2, table);
}

void CirclesTangentToLineAndTwoCircles(const Vector3& a, const Vector3& b, const Vector3& m1, Extended r1,
                                       const Vector3& m2, Extended r2, const Plane& plane,
                                       const Objektdaten* object1, const Objektdaten* object2,
                                       CircleSolutionTable& table) {
    ClearCircleSolutions(table);
    if (PointDistance(a, b) < Epsilon) return;
    const Vector3 d = Unit(b - a), o = Unit(Cross(d, Unit(plane.normal)));
    // A circle touching two concentric circles never leaves the larger one, so a line that misses
    // that one cannot be touched.
    if (PointsEqual(m1, m2) && PointLineDistance(m1, a, b) > Larger(r1, r2)) return;
    struct Vertex {
        Extended x = 0, y = 0, p = 0;
    };
    // Centres equally far from the line and the circle, the radius allowed for, form a parabola
    // with focus M and a directrix shifted from the line by tau·r. For r = 1, M at height 3 and
    // tau = −1 the vertex is at height 1 and p = 4, so y = x²/8 + 1. A circle touching the line
    // can have its focus on the directrix; p then stays exactly 0.
    auto vertexOf = [&](const Vector3& m, Extended r, Extended tau) {
        const Vector3 foot = a + VecDot(m - a, d) * d;
        const Vector3 v = Midpoint(m + tau * r * o, foot);
        Vertex out{VecDot(v - a, d), VecDot(v - a, o), 0};
        if (!PointsEqual(v, m)) out.p = 2 * PointDistance(m, v) * (VecDot(m - v, o) < 0 ? -1 : 1);
        return out;
    };
    auto consider = [&](Extended x, Extended y) {
        Vector3 centre;
        PointFromPlaneCoords(a, d, o, x, y, centre);
        const Extended radius = std::abs(y);
        // A centre at M1 would leave PointOnCircleTowards without a direction.
        if (PointDistance(centre, m1) <= 0.01L || std::abs(radius - r1) <= 0.01L || radius <= 0.01L) return;
        const Vector3 t1 = PointOnCircleTowards(centre, m1, r1, radius);
        const Vector3 t2 = PointOnCircleTowards(centre, m2, r2, radius);
        if (OnBoth(t1, t2, object1, object2)) AddApolloniusSolution(centre, t1, t2, radius, table);
    };
    const Extended taus[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& tau : taus) {
        const Vertex v1 = vertexOf(m1, r1, tau[0]), v2 = vertexOf(m2, r2, tau[1]);
        if (std::abs(v1.p * v2.p) <= Epsilon) {
            if ((v1.p == 0) == (v2.p == 0)) continue;
            // With p = 0 the parabola has shrunk to the perpendicular through its focus: x is
            // fixed and the other parabola gives y. Two such perpendiculars are parallel and were
            // skipped.
            const Vertex& line = v1.p == 0 ? v1 : v2;
            const Vertex& curve = v1.p == 0 ? v2 : v1;
            consider(line.x, (line.x - curve.x) * (line.x - curve.x) / (2 * curve.p) + curve.y);
            continue;
        }
        Extended k = v1.p / v2.p;
        SnapToZeroOrUnit(k);
        // Coefficients of the first parabola minus the second; their common points are the roots
        // in x. Equal parameters remove the square term, so k == 1 must be handled before the
        // division by 2·qa.
        const Extended qa = 1 / (2 * v1.p) - 1 / (2 * v2.p);
        const Extended qb = -v1.x / v1.p + v2.x / v2.p;
        const Extended qc = v1.x * v1.x / (2 * v1.p) - v2.x * v2.x / (2 * v2.p) + v1.y - v2.y;
        auto yOf = [&](Extended x) { return (x - v1.x) * (x - v1.x) / (2 * v1.p) + v1.y; };
        if (k == 1) {
            if (std::abs(qb) < ZeroEpsilon) continue;  // equal parabolas along one axis: no single crossing
            consider(-qc / qb, yOf(-qc / qb));
            continue;
        }
        Extended disc = qb * qb - 4 * qa * qc;
        SnapToZeroOrUnit(disc);
        if (disc < 0) continue;
        const Extended x1 = (-qb + std::sqrt(disc)) / (2 * qa);
        consider(x1, yOf(x1));
        if (disc > 0) {
            const Extended x2 = (-qb - std::sqrt(disc)) / (2 * qa);
            consider(x2, yOf(x2));
        }
    }
}

Extended RecoverApolloniusCircle(const Vector3& m1, const Vector3& m2, const Vector3& m3, Extended r1, Extended r2,
                                 Extended r3, const Vector3& x, Extended rho, Vector3& t1, Vector3& t2,
                                 Vector3& t3) {
    const Vector3 w1 = Unit(m1 - x), w2 = Unit(m2 - x), w3 = Unit(m3 - x);
    const int signs[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    // A touching point of circle 1 is r1 before or beyond M1 as seen from X: rho = 5 and r1 = 2
    // give s = 3 or 7. For rho < r1 the first s is negative, a circle inside circle 1 touching on
    // the side away from M1. The first combination that fits wins.
    for (const Extended s : {rho - r1, rho + r1}) {
        for (const auto& sign : signs) {
            const Vector3 c2 = x + (sign[0] * s) * w2, c3 = x + (sign[1] * s) * w3;
            if (std::abs(PointDistance(c2, m2) - r2) < Epsilon && std::abs(PointDistance(c3, m3) - r3) < Epsilon) {
                t1 = x + s * w1;
                t2 = c2;
                t3 = c3;
                return s;
            }
        }
    }
    return 0;
}

namespace {

// Each reduced solution grown back; touching points stored in the order of the circles 1, 2, 3.
void GrowBack(const CircleSolutionTable& reduced, const Vector3 (&m)[3], const Extended (&r)[3],
              const int (&role)[3], CircleSolutionTable& table, FurtherTouchPoints& further) {
    for (const CircleSolutionSlot& slot : reduced.slots) {
        if (!slot.used) continue;
        Vector3 t[3];
        // role[0] names the circle shrunk to a point. Passing t through the same roles puts each
        // touching point at its circle's own index, whatever the order of the reduced problem.
        const Extended s = RecoverApolloniusCircle(m[role[0]], m[role[1]], m[role[2]], r[role[0]], r[role[1]],
                                                   r[role[2]], slot.centre, slot.radius, t[role[0]], t[role[1]],
                                                   t[role[2]]);
        if (std::abs(s) <= Epsilon) continue;
        // The third point is stored only with an accepted solution, which keeps both tables in
        // step.
        if (AddApolloniusSolution(slot.centre, t[0], t[1], std::abs(s), table))
            StoreInFirstFreeSlot(t[2], further.used, further.points);
    }
}

}  // namespace

void CirclesTangentToThreeCircles(const Vector3& m1, Extended r1, const Vector3& m2, Extended r2, const Vector3& m3,
                                  Extended r3, const Plane& plane, CircleSolutionTable& table,
                                  FurtherTouchPoints& further) {
    ClearCircleSolutions(table);
    further = FurtherTouchPoints{};
    const Vector3 m[3] = {m1, m2, m3};
    const Extended r[3] = {r1, r2, r3};
    const bool allEqual = std::abs(r1 - r2) < Epsilon && std::abs(r3 - r2) < Epsilon;
    if (allEqual) {
        Vector3 k;
        Extended big = 0;
        int32_t flag = 1;
        CircleThroughThreePoints(plane, m1, m2, m3, k, big, flag);
        if (flag == 0) {
            // Centres on a circle of radius 5 with r1 = 1 give radii 6, surrounding all three, and
            // 4, touching all from outside. The second is left out when the three circles pass
            // through K, as its radius would be 0.
            for (const Extended grown : {r1 + big, big - r1}) {
                if (grown == big - r1 && std::abs(PointDistance(k, m1) - r1) < Epsilon) continue;
                Vector3 t[3];
                for (int j = 0; j < 3; ++j) t[j] = k + grown * Unit(m[j] - k);
                if (AddApolloniusSolution(k, t[0], t[1], std::abs(grown), table))
                    StoreInFirstFreeSlot(t[2], further.used, further.points);
            }
        }
    }
    // The inner table keeps each reduced problem apart; the limit is applied when growing back.
    CircleSolutionTable reduced;
    if (!allEqual) {
        // Here all three circles are touched in the same way, so radii shrink by r1; ascending
        // order keeps them from going negative. Equal radii would leave three points, the case
        // solved above. Null objects are passed because the touching points of a reduced problem
        // are not those of the real circles.
        CirclesThroughPointTangentToTwoCircles(m1, m2, r2 - r1, m3, r3 - r1, plane, nullptr, nullptr, reduced);
        GrowBack(reduced, m, r, {0, 1, 2}, table, further);
    }
    // The remaining three calls take one circle touched the opposite way to the other two, first
    // circle 1, then 2, then 3; shrinking it to its centre enlarges the others by its radius.
    CirclesThroughPointTangentToTwoCircles(m1, m2, r2 + r1, m3, r3 + r1, plane, nullptr, nullptr, reduced);
    GrowBack(reduced, m, r, {0, 1, 2}, table, further);
    CirclesThroughPointTangentToTwoCircles(m2, m1, r2 + r1, m3, r3 + r2, plane, nullptr, nullptr, reduced);
    GrowBack(reduced, m, r, {1, 0, 2}, table, further);
    CirclesThroughPointTangentToTwoCircles(m3, m1, r3 + r1, m2, r3 + r2, plane, nullptr, nullptr, reduced);
    GrowBack(reduced, m, r, {2, 0, 1}, table, further);
}

}  // namespace kiv
