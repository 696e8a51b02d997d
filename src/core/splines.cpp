/*
 * Fits cubic splines through points and evaluates them, one coordinate at a time over a shared
 * parameter. The two curve routines check the points, take the running chord length as knots, and
 * choose the periodic system when the ends meet, the natural one otherwise. Solving gives the c
 * values, from which the other coefficients follow. Segment i is a + b·u + c·u² + d·u³ with u
 * counted from knot i. Failure travels only through errorText: empty means success, so it is
 * cleared on entry and tested after each solve.
 */
#include "core/splines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kiv {

namespace {

const char* const SplineError = "error";

// The knot steps h[i] = t[i+1] - t[i]; false when one is not a positive number (two equal
// consecutive points), which would divide by zero below.
bool KnotSteps(const matrix& t, matrix& h) {
    // The knots must not be empty, or the size would wrap around; both callers test the length
    // first.
    h.assign(t.size() - 1, 0);
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        h[i] = t[i + 1] - t[i];
        // Written as a negated comparison so that a NaN step is refused too.
        if (!(h[i] > 0) || !std::isfinite(h[i])) return false;
    }
    return true;
}

// Back substitution runs only after an elimination that left errorText empty. Both callers clear
// the text beforehand.
bool SolveSystem(matrix2& a, matrix& r, matrix& x, std::string& errorText) {
    const int32_t n = int32_t(r.size());
    GaussEliminate(n, a, r, errorText);
    if (!errorText.empty()) return false;
    BackSubstitute(n, a, r, x, errorText);
    return errorText.empty();
}

// Row i of the natural system; the periodic system shares its inner rows.
void InnerRow(const matrix& t, const matrix& h, const matrix& y, size_t i, matrix2& a, matrix& r) {
    // The row makes the slopes of the two segments meeting at knot i agree. It needs a neighbour
    // on each side. With knots 0, 1, 2 and values 0, 1, 0, row 1 is 1, 4, 1 with right side -6, so
    // zero c values at the ends give c[1] = -1.5.
    a[i][i - 1] = h[i - 1];
    a[i][i] = 2 * (t[i + 1] - t[i - 1]);
    a[i][i + 1] = h[i];
    r[i] = 3 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
}

// Never shrinks: a longer array keeps its old entries past n, so its size does not tell the number
// of segments.
void GrowTo(matrix& m, size_t n) {
    if (m.size() < n) m.resize(n);
}

// Segment coefficients from the solved c values; the closing segment of a periodic spline ends at
// knot 0.
void FillCoefficients(const matrix& y, const matrix& h, const matrix& cs, size_t n, bool periodic, matrix& a,
                      matrix& b, matrix& c, matrix& d) {
    GrowTo(a, n);
    GrowTo(b, n);
    GrowTo(c, n);
    GrowTo(d, n);
    for (size_t i = 0; i < n; ++i) {
        // The periodic solution holds only n values, so index n would lie past its end. Taking
        // y[0] as well makes the closed curve end exactly on its first point.
        const size_t next = (periodic && i + 1 == n) ? 0 : i + 1;
        a[i] = y[i];
        c[i] = cs[i];
        // With knots 0, 1, 2, values 0, 1, 0 and c = 0, -1.5, 0, the first segment gets d = -0.5
        // and b = 1.5, which gives 1 at u = 1.
        d[i] = (cs[next] - cs[i]) / 3 / h[i];
        b[i] = (y[next] - y[i]) / h[i] - (2 * cs[i] + cs[next]) * h[i] / 3;
    }
}

// The points (0,0,0), (3,4,0), (3,4,12) give the knots 0, 5, 17. A point repeated in a row gives
// two equal knots, which KnotSteps refuses later.
matrix ChordLengthKnots(const matrix& xs, const matrix& ys, const matrix& zs) {
    matrix t(xs.size(), 0);
    for (size_t i = 1; i < xs.size(); ++i) {
        const Extended dx = xs[i] - xs[i - 1], dy = ys[i] - ys[i - 1], dz = zs[i] - zs[i - 1];
        t[i] = t[i - 1] + sqrtl(dx * dx + dy * dy + dz * dz);
    }
    return t;
}

// The squared distance is compared, so ends up to about 0.003 apart close the curve.
bool CurveClosed(const matrix& xs, const matrix& ys, const matrix& zs) {
    const size_t last = xs.size() - 1;
    const Extended dx = xs[last] - xs[0], dy = ys[last] - ys[0], dz = zs[last] - zs[0];
    return dx * dx + dy * dy + dz * dz < Epsilon;
}

// In a coordinate plane the axis across it needs no spline; the curve routines leave that
// coordinate at 0.
bool CoordinateSkipped(int32_t planeCode, int axis) {
    return (axis == 0 && planeCode == PlaneYZ) || (axis == 1 && planeCode == PlaneZX)
        || (axis == 2 && planeCode == PlaneXY);
}

// Checks the point arrays of the curve routines: at least two points (three for a closed curve)
// and equal lengths.
bool CurvePointsUsable(const matrix& xs, const matrix& ys, const matrix& zs) {
    // Comes before CurveClosed, which reads the first and last entry of all three arrays.
    if (xs.size() < 2 || ys.size() != xs.size() || zs.size() != xs.size()) return false;
    // SolveSystem passes the number of equations as a 32-bit integer.
    if (xs.size() > size_t(std::numeric_limits<int32_t>::max())) return false;
    return !CurveClosed(xs, ys, zs) || xs.size() >= 3;
}

bool CoordinateSpline(const matrix& t, const matrix& values, bool closed, SplineCoefficients& s,
                      std::string& errorText) {
    if (closed)
        PeriodicSplineCoefficients(t, values, s.a, s.b, s.c, s.d, errorText);
    else
        NaturalSplineCoefficients(t, values, s.a, s.b, s.c, s.d, errorText);
    return errorText.empty();
}

}  // namespace

void NaturalSplineCoefficients(const matrix& t, const matrix& y, matrix& a, matrix& b, matrix& c, matrix& d,
                               std::string& errorText) {
    errorText.clear();
    matrix h;
    if (t.size() < 2 || y.size() < t.size() || !KnotSteps(t, h)) {
        errorText = SplineError;
        return;
    }
    const size_t n = t.size() - 1;
    const matrix knots = t, values = y;  // the outputs may share storage with the inputs
    // One unknown c per knot, the last one used only to fill the final segment. For two points the
    // inner loop does not run, both c values are 0 and the segment is a straight line.
    matrix2 system(n + 1, matrix(n + 1, 0));
    matrix r(n + 1, 0), cs;
    system[0][0] = 1;  // zero second derivatives at both ends
    system[n][n] = 1;
    for (size_t i = 1; i < n; ++i) InnerRow(knots, h, values, i, system, r);
    if (!SolveSystem(system, r, cs, errorText)) return;
    FillCoefficients(values, h, cs, n, false, a, b, c, d);
}

// For n = 2 the entries written later replace the earlier ones of the same place.
void PeriodicSplineCoefficients(const matrix& t, const matrix& y, matrix& a, matrix& b, matrix& c, matrix& d,
                                std::string& errorText) {
    errorText.clear();
    matrix h;
    if (t.size() < 3 || y.size() < t.size() || !KnotSteps(t, h)) {
        errorText = SplineError;
        return;
    }
    const size_t n = t.size() - 1;
    const matrix knots = t, values = y;
    // One unknown fewer than knots, because the c value at the closing knot is that of knot 0.
    matrix2 system(n, matrix(n, 0));
    matrix r(n, 0), cs;
    system[0][0] = 2 * (h[n - 1] + h[0]);
    system[0][1] = h[0];
    system[0][n - 1] = h[n - 1];
    // The last segment acts as the left neighbour of knot 0. It runs from values[n - 1] to
    // values[0], so values[n] is not used.
    r[0] = 3 * (values[1] - values[0]) / h[0] - 3 * (values[0] - values[n - 1]) / h[n - 1];
    for (size_t i = 1; i + 1 < n; ++i) InnerRow(knots, h, values, i, system, r);
    system[n - 1][0] = h[n - 1];
    system[n - 1][n - 2] = h[n - 2];
    system[n - 1][n - 1] = 2 * (knots[n] - knots[n - 2]);
    r[n - 1] = 3 * (values[0] - values[n - 1]) / h[n - 1] - 3 * (values[n - 1] - values[n - 2]) / h[n - 2];
    if (!SolveSystem(system, r, cs, errorText)) return;
    FillCoefficients(values, h, cs, n, true, a, b, c, d);
}

// The segment follows from a sample's index, not from its parameter, so s must hold equally many
// samples per segment in order, plus the end point, as SplineCurveSamples builds it. Unusable
// sizes leave out unchanged.
void EvaluateSplineSamples(const matrix& t, const matrix& a, const matrix& b, const matrix& c, const matrix& d,
                           const matrix& s, matrix& out) {
    if (t.size() < 2 || s.empty()) return;
    const size_t n = t.size() - 1;
    if (a.size() < n || b.size() < n || c.size() < n || d.size() < n) return;
    const size_t count = s.size() - 1;
    // At least 1, since fewer samples than segments would otherwise lead to a division by zero
    // below.
    const size_t perSegment = std::max<size_t>(count / n, 1);
    GrowTo(out, count + 1);
    auto value = [&](size_t g, Extended u) { return b[g] * u + a[g] + c[g] * u * u + d[g] * u * u * u; };
    for (size_t i = 0; i < count; ++i) {
        // With 3 segments and 13 samples, count is 12 and each segment gets 4, so sample 5 falls
        // in segment 1.
        const size_t g = std::min(i / perSegment, n - 1);
        out[i] = value(g, s[i] - t[g]);
    }
    out[count] = value(n - 1, s[count] - t[n - 1]);
}

void SplineKnotDerivatives(const matrix& t, const matrix& a, const matrix& b, const matrix& c, const matrix& d,
                           const matrix& knots, matrix& value, matrix& first, matrix& second) {
    const size_t count = knots.size();
    if (count < 2) return;
    const size_t last = count - 2;  // the last segment
    if (t.size() <= last || a.size() <= last || b.size() <= last || c.size() <= last || d.size() <= last) return;
    GrowTo(value, count);
    GrowTo(first, count);
    GrowTo(second, count);
    // At the start of a segment u is 0, so only one coefficient is left in the value and in each
    // derivative.
    for (size_t i = 0; i <= last; ++i) {
        value[i] = a[i];
        first[i] = b[i];
        second[i] = 2 * c[i];
    }
    // No segment starts at the last knot, so its values come from the far end of the last segment.
    const Extended u = knots[count - 1] - t[last];
    value[count - 1] = a[last] + b[last] * u + c[last] * u * u + d[last] * u * u * u;
    first[count - 1] = b[last] + 2 * c[last] * u + 3 * d[last] * u * u;
    second[count - 1] = 2 * c[last] + 6 * d[last] * u;
}

void SplineCurveSamples(const matrix& xs, const matrix& ys, const matrix& zs, int32_t planeCode, int32_t steps,
                        matrix& outX, matrix& outY, matrix& outZ, std::string& errorText) {
    errorText.clear();
    const int64_t n = int64_t(xs.size()) - 1;
    // The product is formed in 64 bits, so the test itself cannot overflow; 4 points with 10 steps
    // give 31 samples.
    if (!CurvePointsUsable(xs, ys, zs) || steps < 1 || n * steps >= std::numeric_limits<int32_t>::max()) {
        errorText = SplineError;
        return;
    }
    const size_t k = size_t(steps), segments = size_t(n);
    const matrix t = ChordLengthKnots(xs, ys, zs);
    matrix s(segments * k + 1);
    for (size_t i = 0; i < segments; ++i)
        for (size_t j = 0; j < k; ++j) s[i * k + j] = t[i] + Extended(j) * (t[i + 1] - t[i]) / Extended(k);
    // The loops stop one step short of the final knot, so the end point is added here.
    s[segments * k] = t[segments];
    const bool closed = CurveClosed(xs, ys, zs);
    const matrix* inputs[3] = {&xs, &ys, &zs};
    matrix* outputs[3] = {&outX, &outY, &outZ};
    for (int axis = 0; axis < 3; ++axis) {
        matrix& out = *outputs[axis];
        // Zeroed before the inputs of this axis are read, so an output must not be one of the
        // input arrays. When a later axis fails, the earlier ones are already filled.
        out.assign(s.size(), 0);
        if (CoordinateSkipped(planeCode, axis)) continue;
        SplineCoefficients coefficients;
        if (!CoordinateSpline(t, *inputs[axis], closed, coefficients, errorText)) return;
        EvaluateSplineSamples(t, coefficients.a, coefficients.b, coefficients.c, coefficients.d, s, out);
    }
}

void SplineCurveDerivatives(const matrix& xs, const matrix& ys, const matrix& zs, int32_t planeCode, int32_t count,
                            matrix& x, matrix& y, matrix& z, matrix& x1, matrix& y1, matrix& z1, matrix& x2,
                            matrix& y2, matrix& z2, std::string& errorText) {
    errorText.clear();
    // The count has to match the number of points exactly, as one result is given per point.
    if (!CurvePointsUsable(xs, ys, zs) || count < 0 || size_t(count) != xs.size()) {
        errorText = SplineError;
        return;
    }
    const matrix t = ChordLengthKnots(xs, ys, zs);
    const bool closed = CurveClosed(xs, ys, zs);
    const matrix* inputs[3] = {&xs, &ys, &zs};
    matrix* values[3] = {&x, &y, &z};
    matrix* firsts[3] = {&x1, &y1, &z1};
    matrix* seconds[3] = {&x2, &y2, &z2};
    for (int axis = 0; axis < 3; ++axis) {
        values[axis]->assign(size_t(count), 0);
        firsts[axis]->assign(size_t(count), 0);
        seconds[axis]->assign(size_t(count), 0);
        if (CoordinateSkipped(planeCode, axis)) continue;
        SplineCoefficients s;
        if (!CoordinateSpline(t, *inputs[axis], closed, s, errorText)) return;
        // The knots serve twice, as the spline's own and as the places to evaluate.
        SplineKnotDerivatives(t, s.a, s.b, s.c, s.d, t, *values[axis], *firsts[axis], *seconds[axis]);
    }
}

void ArraysPointAt(int32_t i, const matrix& xs, const matrix& ys, const matrix& zs, Vector3& p) {
    // An index outside any of the arrays leaves p unchanged.
    if (i < 0 || size_t(i) >= xs.size() || size_t(i) >= ys.size() || size_t(i) >= zs.size()) return;
    p = {xs[i], ys[i], zs[i]};
}

Extended MinSegmentLength(const matrix& xs, const matrix& ys, const matrix& zs) {
    const size_t count = std::min({xs.size(), ys.size(), zs.size()});
    // Larger than squared lengths in ordinary use; with fewer than two points it remains, and the
    // result is 1e16.
    Extended shortest = 1e32L;
    for (size_t i = 1; i < count; ++i) {
        const Extended dx = xs[i] - xs[i - 1], dy = ys[i] - ys[i - 1], dz = zs[i] - zs[i - 1];
        // Squares are compared, so one root at the end is enough.
        shortest = std::min(shortest, dx * dx + dy * dy + dz * dz);
    }
    return sqrtl(shortest);
}

}  // namespace kiv
