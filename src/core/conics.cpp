/*
 * Solves conics for y, finds a common point of two conics and fits a conic through five points.
 * ConicYAtX is the base: ConicBranchDifference subtracts two of its results, and
 * ConicConicIntersection runs Newton's method on that difference. The fit stands apart; it solves
 * a linear system and then classifies the conic in its principal axes.
 */
#include "core/conics.h"

#include "core/preferences.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kiv {

namespace {

constexpr int MaxNewtonRounds = 100;
constexpr Extended DifferenceStep = 100 * Epsilon;
// Serves both as the slope below which the difference counts as flat and as the step in x below
// which the iteration has settled.
constexpr Extended NewtonTolerance = Epsilon / 100;

// +1 when the upper root of the conic at P.x is P.y, else -1; false when there is no root at P.x.
bool BranchThrough(const Vector2& p, const Conic& k, int32_t& sign) {
    Extended y = 0;
    int32_t flag = 1;
    ConicYAtX(1, p.x, k, y, flag);
    if (flag != 0) return false;
    // P must lie on the conic: -1 is chosen without testing P against the other root.
    sign = fabsl(y - p.y) < Epsilon ? 1 : -1;
    return true;
}

}  // namespace

std::string TooManyRoundsText() {
    return prefs().CurrentLanguage == 0 ? "Over 100 steps of iteration." : "Mehr als 100 Iterationsschritte.";
}

// At a fixed x the equation becomes a22·y² + 2·c·y + b = 0. For a11 = a22 = 1, a33 = -1 and x =
// 0.6, c is 0 and b is -0.64, so m = 0.64 and y is 0.8 or -0.8. Without a real root y keeps its
// old value.
void ConicYAtX(int32_t sign, Extended x, const Conic& k, Extended& y, int32_t& flag) {
    flag = 1;
    const Extended c = k.a23 + k.a12 * x;
    const Extended b = k.a33 + k.a11 * x * x + 2 * k.a13 * x;
    // Without a y² term the equation is linear: there is one y, and the sign has no effect.
    if (fabsl(k.a22) < Epsilon) {
        if (fabsl(c) >= Epsilon) {
            y = -b / (2 * c);
            flag = 0;
        }
        return;
    }
    const Extended m = c * c - k.a22 * b;
    if (m >= 0) {
        // The division by a22 means that for a negative a22 the sign +1 gives the smaller y.
        y = Extended(sign) * sqrtl(m) / k.a22 - c / k.a22;
        flag = 0;
    }
}

void ConicBranchDifference(int32_t sign1, int32_t sign2, Extended x, const Conic& k1, const Conic& k2,
                           Extended& difference, int32_t& flag) {
    Extended y1 = 0, y2 = 0;
    ConicYAtX(sign1, x, k1, y1, flag);
    if (flag != 0) return;
    ConicYAtX(sign2, x, k2, y2, flag);
    if (flag != 0) return;
    difference = y1 - y2;
}

// A flat difference ends the iteration; it counts as a meeting only where the branches already
// lie within Epsilon of each other, as no Newton step can be taken from there.
void ConicConicIntersection(const Vector2& p1, const Vector2& p2, const Conic& k1, const Conic& k2, Vector2& x,
                            int32_t& flag) {
    flag = 1;
    int32_t sign1 = 1, sign2 = 1;
    if (!BranchThrough(p1, k1, sign1) || !BranchThrough(p2, k2, sign2)) return;
    Extended at = std::min(p1.x, p2.x);
    for (int rounds = 0;;) {
        Extended d0 = 0, d1 = 0;
        // Kept apart from flag, which must still be 1 when a flat difference returns below.
        int32_t failed = 1;
        ConicBranchDifference(sign1, sign2, at, k1, k2, d0, failed);
        if (failed != 0) return;
        ConicBranchDifference(sign1, sign2, at + DifferenceStep, k1, k2, d1, failed);
        if (failed != 0) return;
        const Extended slope = (d1 - d0) / DifferenceStep;
        if (fabsl(slope) < NewtonTolerance) {
            if (fabsl(d0) >= Epsilon) return;
            break;
        }
        // A step that leaves the x range of either branch makes the next evaluation fail, and the
        // search ends with flag 1.
        const Extended next = at - d0 / slope;
        const bool settled = fabsl(at - next) < NewtonTolerance;
        at = next;
        if (settled) break;
        if (++rounds > MaxNewtonRounds) {
            flag = TooManyRoundsFlag;
            return;
        }
    }
    Extended y = 0;
    ConicYAtX(sign1, at, k1, y, flag);
    if (flag == 0) x = {at, y};
}

matrix2 ConicSystemMatrix(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                          const Vector2& p5) {
    matrix2 m;
    for (const Vector2* p : {&p1, &p2, &p3, &p4, &p5})
        m.push_back({p->x * p->x, 2 * p->x * p->y, p->y * p->y, 2 * p->x, 2 * p->y});
    return m;
}

void ConicThroughFivePoints(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                            const Vector2& p5, Conic& k, int32_t& flag) {
    flag = 0;
    k = Conic{};
    matrix2 system = ConicSystemMatrix(p1, p2, p3, p4, p5);
    // With a33 moved to the right side each row equals -1; the point (2, 0) gives 4·a11 + 4·a13 =
    // -1.
    matrix r(5, -1), solution;  // a33 = 1
    std::string failure;
    GaussEliminate(5, system, r, failure);
    if (!failure.empty()) return;
    BackSubstitute(5, system, r, solution, failure);
    if (!failure.empty()) return;
    k = {solution[0], solution[1], solution[2], solution[3], solution[4], 1};
    // The parabola test below compares with exactly 0, so rounding residue has to be removed
    // first.
    for (Extended* v : {&k.a11, &k.a12, &k.a22, &k.a13, &k.a23, &k.a33}) SnapToZeroOrUnit(*v);
    // A parabola with its axis along y or along x.
    if ((k.a12 == 0 && k.a22 == 0 && k.a23 != 0) || (k.a11 == 0 && k.a12 == 0 && k.a13 != 0)) {
        flag = 1;
        return;
    }
    // The principal axes.
    Extended phi = fabsl(k.a11 - k.a22) <= ZeroEpsilon ? Pi / 2 : atanl(2 * k.a12 / (k.a11 - k.a22));
    phi /= 2;
    const Extended c = cosl(phi), s = sinl(phi), s2 = sinl(2 * phi);
    const Extended a = c * c * k.a11 + s2 * k.a12 + s * s * k.a22;
    const Extended cc = s * s * k.a11 - s2 * k.a12 + c * c * k.a22;
    const Extended d = c * k.a13 + s * k.a23;
    const Extended e = -s * k.a13 + c * k.a23;
    const Extended f = k.a33;
    if (fabsl(a * cc) < ZeroEpsilon && fabsl(d * e) < ZeroEpsilon) return;
    // Opposite signs leave a hyperbola or two crossing lines. Completing the squares gives the
    // constant d²/a + e²/cc - f, which is 0 for lines: (x + 1)² - y² = 0 has a = 1, cc = -1, d =
    // 1, e = 0, f = 1.
    if (a * cc >= 0)
        flag = 1;
    else if (fabsl(d * d / a + e * e / cc - f) >= ZeroEpsilon)
        flag = 1;  // a hyperbola, not a pair of lines
}

bool PointOnConic(const Vector2& p, const Conic& k) {
    const Extended v = k.a11 * p.x * p.x + 2 * k.a12 * p.x * p.y + k.a22 * p.y * p.y + 2 * k.a13 * p.x
                     + 2 * k.a23 * p.y + k.a33;
    // The tolerance applies to the value of the equation, not to a distance, so scaling the
    // coefficients shifts the limit.
    return fabsl(v) < Epsilon;
}

}  // namespace kiv
