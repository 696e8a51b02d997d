/*
 * Checks spline curves through points, their derivatives and the coefficient routines against a
 * second solution worked out here. The reference takes chord lengths as knots, solves for half the
 * second derivative at each knot, natural for open curves and periodic for closed ones, and builds
 * one cubic per segment from that. It calls none of the spline routines under test, so an error in
 * them cannot hide in the expected values. Success is an empty error string and refusal is
 * "error"; the result structs start with another text to show that it was written.
 */
#include "core/splines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kiv {
namespace {

// A point list as three parallel arrays. size() looks at x alone, so it does not notice y or z of
// another length, as in one of the refusal cases.
struct Points {
    matrix x, y, z;
    size_t size() const { return x.size(); }
    const matrix& axis(int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

// ---------------------------------------------------------------- independent reference

matrix ChordKnots(const Points& p) {
    // The first knot is 0 and each later one adds the distance from the point before, so (0,0,0)
    // and (3,4,0) give 0 and 5.
    matrix t{0};
    for (size_t i = 1; i < p.size(); ++i)
        t.push_back(t.back() + std::sqrt(std::pow(p.x[i] - p.x[i - 1], 2) + std::pow(p.y[i] - p.y[i - 1], 2)
                                         + std::pow(p.z[i] - p.z[i - 1], 2)));
    return t;
}

// Half second derivatives c at the knots of the natural spline, by the Thomas algorithm.
matrix NaturalHalfCurvatures(const matrix& t, const matrix& y) {
    // n is the number of segments. t needs at least one entry, since an empty one would wrap n
    // around to a huge value.
    const size_t n = t.size() - 1;
    matrix h(n), c(n + 1, 0);
    for (size_t i = 0; i < n; ++i) h[i] = t[i + 1] - t[i];
    // A single segment has no inner knot to solve for. The c stay 0, which makes the curve a
    // straight line.
    if (n < 2) return c;
    matrix sub(n), diag(n), sup(n), rhs(n);
    // Row i says that the slope does not jump at inner knot i: h[i-1]·c[i-1] + 2·(h[i-1] +
    // h[i])·c[i] + h[i]·c[i+1] = rhs[i]. The natural ends have c[0] = c[n] = 0, so their terms
    // drop out of the first and last row.
    for (size_t i = 1; i < n; ++i) {
        sub[i] = h[i - 1];
        diag[i] = 2 * (h[i - 1] + h[i]);
        sup[i] = h[i];
        rhs[i] = 3 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
    }
    // Each row loses its left entry with the help of the row above; row 1 has none to lose. With
    // increasing knots the diagonal outweighs the other two entries together, so no pivoting is
    // needed.
    for (size_t i = 2; i < n; ++i) {
        const Extended w = sub[i] / diag[i - 1];
        diag[i] -= w * sup[i - 1];
        rhs[i] -= w * rhs[i - 1];
    }
    c[n - 1] = rhs[n - 1] / diag[n - 1];
    // Runs backwards because c[i] needs c[i + 1]. With n = 2 it starts at 0 and does nothing, as
    // c[1] is already known.
    for (size_t i = n - 2; i >= 1; --i) c[i] = (rhs[i] - sup[i] * c[i + 1]) / diag[i];
    return c;
}

// The same for the periodic spline (point n repeats point 0), by a dense solve with partial pivoting.
matrix PeriodicHalfCurvatures(const matrix& t, const matrix& y) {
    const size_t n = t.size() - 1;
    matrix h(n);
    for (size_t i = 0; i < n; ++i) h[i] = t[i + 1] - t[i];
    matrix2 a(n, matrix(n + 1, 0));
    for (size_t i = 0; i < n; ++i) {
        // The neighbours wrap round: before knot 0 comes the last segment, n - 1, and after knot n
        // - 1 comes point 0.
        const size_t before = (i + n - 1) % n, after = (i + 1) % n;
        // Added rather than assigned, because with two segments before and after are the same
        // column and both lengths belong in it.
        a[i][before] += h[before];
        a[i][i] += 2 * (h[before] + h[i]);
        a[i][after] += h[i];
        a[i][n] = 3 * ((y[after] - y[i]) / h[i] - (y[i] - y[before]) / h[before]);
    }
    for (size_t col = 0; col < n; ++col) {
        size_t best = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[best][col])) best = r;
        std::swap(a[col], a[best]);
        // Rows above the pivot are cleared too, so in the end each row holds one unknown and c[i]
        // is a plain division without back substitution.
        for (size_t r = 0; r < n; ++r) {
            if (r == col) continue;
            const Extended f = a[r][col] / a[col][col];
            for (size_t k = col; k <= n; ++k) a[r][k] -= f * a[col][k];
        }
    }
    matrix c(n + 1);
    for (size_t i = 0; i < n; ++i) c[i] = a[i][n] / a[i][i];
    c[n] = c[0];
    return c;
}

// One segment as a + b·u + c·u² + d·u³, with u counted from the knot where the segment begins.
struct Piece {
    Extended a, b, c, d;
};

std::vector<Piece> Pieces(const matrix& t, const matrix& y, const matrix& c) {
    std::vector<Piece> pieces;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        const Extended h = t[i + 1] - t[i];
        // d follows from c changing linearly between the knots, and b is then what makes the piece
        // arrive at y[i + 1]. For example h = 1, y from 0 to 1 and c from 0 to 3 give b = 1 - 3/3
        // = 0 and d = 1, the cubic u³.
        pieces.push_back({y[i], (y[i + 1] - y[i]) / h - h * (2 * c[i] + c[i + 1]) / 3, c[i],
                          (c[i + 1] - c[i]) / (3 * h)});
    }
    return pieces;
}

// Value, first and second derivative of the reference spline at s on segment g.
void ReferenceAt(const std::vector<Piece>& p, const matrix& t, size_t g, Extended s, Extended out[3]) {
    const Extended u = s - t[g];
    out[0] = p[g].a + u * (p[g].b + u * (p[g].c + u * p[g].d));
    out[1] = p[g].b + u * (2 * p[g].c + 3 * u * p[g].d);
    out[2] = 2 * p[g].c + 6 * u * p[g].d;
}

// The reference samples of one coordinate: k per segment, equally spaced in the chord length.
matrix ReferenceSamples(const Points& p, int axis, int k, bool periodic) {
    const matrix t = ChordKnots(p);
    matrix y = p.axis(axis);
    // The periodic solution needs equal end values. Where the ends nearly meet, the last value
    // gives way to the first, while the knots keep the chord lengths of the unchanged points.
    if (periodic) y.back() = y.front();
    const matrix c = periodic ? PeriodicHalfCurvatures(t, y) : NaturalHalfCurvatures(t, y);
    const auto pieces = Pieces(t, y, c);
    matrix out;
    Extended v[3];
    for (size_t g = 0; g + 1 < t.size(); ++g)
        for (int j = 0; j < k; ++j) {
            // j stops before k because the end of a segment is the start of the next; the last
            // point of the curve is added after the loop. Seven points with k = 4 give 6 · 4 + 1 =
            // 25 samples.
            ReferenceAt(pieces, t, g, t[g] + j * (t[g + 1] - t[g]) / k, v);
            out.push_back(v[0]);
        }
    ReferenceAt(pieces, t, pieces.size() - 1, t.back(), v);
    out.push_back(v[0]);
    return out;
}

const Points OpenCurve{{0, 1, 2.5L, 3, 4.2L, 6, 7},
                       {0, 2, 1.5L, -1, 0.5L, 3, 2},
                       {1, 0.5L, 0, -0.5L, 2, 2.5L, 4}};
// Irregular closed loop; the last point repeats the first.
const Points ClosedCurve{{3, 2, -0.5L, -3, -1.5L, 1, 3},
                         {0, 2.5L, 3, 0.5L, -2.5L, -3.5L, 0},
                         {0, 1, -0.5L, 0.5L, 1.5L, 0.2L, 0}};

struct Samples {
    matrix x, y, z;
    std::string error = "untouched";
    const matrix& axis(int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

Samples SampleCurve(const Points& p, int32_t planeCode, int32_t steps) {
    Samples s;
    SplineCurveSamples(p.x, p.y, p.z, planeCode, steps, s.x, s.y, s.z, s.error);
    return s;
}

void ExpectArraysNear(const matrix& got, const matrix& want, double tol) {
    // Has to come first, so that the loop does not index past a shorter array. A failed ASSERT
    // leaves this helper but not the calling test.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(double(got[i]), double(want[i]), tol) << "entry " << i;
}

// ---------------------------------------------------------------- curve samples

TEST(SplineCurveSamples, OpenCurveAgreesWithNaturalReference) {
    for (int steps : {1, 4, 7}) {
        SCOPED_TRACE(steps);
        const Samples s = SampleCurve(OpenCurve, PlaneGeneral, steps);
        ASSERT_EQ(s.error, "");
        for (int axis = 0; axis < 3; ++axis)
            ExpectArraysNear(s.axis(axis), ReferenceSamples(OpenCurve, axis, steps, false), 1e-9);
    }
}

TEST(SplineCurveSamples, ClosedCurveAgreesWithPeriodicReference) {
    for (int steps : {1, 5}) {
        SCOPED_TRACE(steps);
        const Samples s = SampleCurve(ClosedCurve, PlaneGeneral, steps);
        ASSERT_EQ(s.error, "");
        for (int axis = 0; axis < 3; ++axis)
            ExpectArraysNear(s.axis(axis), ReferenceSamples(ClosedCurve, axis, steps, true), 1e-9);
    }
}

TEST(SplineCurveSamples, SamplesAtTheKnotsAreTheInputPoints) {
    const int steps = 6;
    for (const Points* p : {&OpenCurve, &ClosedCurve}) {
        const Samples s = SampleCurve(*p, PlaneGeneral, steps);
        ASSERT_EQ(s.error, "");
        ASSERT_EQ(s.x.size(), (p->size() - 1) * steps + 1);
        // Point i is sample i · steps, so point 2 is sample 12. These are compared exactly, while
        // the last point gets a tolerance.
        for (size_t i = 0; i + 1 < p->size(); ++i)
            for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(s.axis(axis)[i * steps], p->axis(axis)[i]);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(double(s.axis(axis).back()), double(p->axis(axis).back()), 1e-12);
    }
}

TEST(SplineCurveSamples, StraightLineIsReproduced) {
    // Unevenly spaced points of one line; the chord length runs along it.
    const Vector3 start{1, -2, 0.5L}, dir{2.0L / 7, 3.0L / 7, 6.0L / 7};
    // dir has length 1, as 4 + 9 + 36 = 49, so the differences of these numbers are the chord
    // lengths, and equal steps in one are equal steps in the other.
    const Extended at[] = {0, 0.5L, 2, 2.25L, 5, 9};
    Points p;
    for (Extended a : at) {
        p.x.push_back(start.x + a * dir.x);
        p.y.push_back(start.y + a * dir.y);
        p.z.push_back(start.z + a * dir.z);
    }
    const int steps = 8;
    const Samples s = SampleCurve(p, PlaneGeneral, steps);
    ASSERT_EQ(s.error, "");
    for (size_t g = 0; g + 1 < std::size(at); ++g)
        for (int j = 0; j <= steps && g * steps + j < s.x.size(); ++j) {
            const Extended a = at[g] + j * (at[g + 1] - at[g]) / steps;
            const size_t i = g * steps + j;
            EXPECT_NEAR(double(s.x[i]), double(start.x + a * dir.x), 1e-15);
            EXPECT_NEAR(double(s.y[i]), double(start.y + a * dir.y), 1e-15);
            EXPECT_NEAR(double(s.z[i]), double(start.z + a * dir.z), 1e-15);
        }
}

TEST(SplineCurveSamples, TwoPointsGiveEquallySpacedPointsOnTheSegment) {
    const Points p{{1, 4}, {2, -2}, {0, 12}};
    const Samples s = SampleCurve(p, PlaneGeneral, 4);
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.x.size(), 5u);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_NEAR(double(s.x[i]), 1 + 0.75 * i, 1e-15);
        EXPECT_NEAR(double(s.y[i]), 2 - 1.0 * i, 1e-15);
        EXPECT_NEAR(double(s.z[i]), 3.0 * i, 1e-15);
    }
}

TEST(SplineCurveSamples, PlaneCodeKeepsItsCoordinateAtZero) {
    // Points off every coordinate plane, so a kept zero is the plane code's doing.
    struct Case {
        int32_t code;
        int zeroAxis;  // -1 none
    };
    // Code 17 is expected to act like PlaneGeneral, with all three coordinates interpolated.
    for (const Case c : {Case{PlaneXY, 2}, Case{PlaneYZ, 0}, Case{PlaneZX, 1}, Case{PlaneGeneral, -1}, Case{17, -1}}) {
        SCOPED_TRACE(c.code);
        const Samples s = SampleCurve(OpenCurve, c.code, 3);
        ASSERT_EQ(s.error, "");
        for (int axis = 0; axis < 3; ++axis) {
            if (axis == c.zeroAxis)
                EXPECT_TRUE(ArrayAllZero(s.axis(axis)));
            else
                ExpectArraysNear(s.axis(axis), ReferenceSamples(OpenCurve, axis, 3, false), 1e-9);
        }
    }
}

TEST(SplineCurveSamples, CurveInThePlaneXEqualsYKeepsItsCoordinates) {
    // The normal (1, -1, 0) describes the points with x = y. This is no coordinate plane, so none
    // of the coordinates may be held at zero.
    const Plane diagonal{{1, -1, 0}, 0};
    const int32_t code = CoordinatePlaneKind(diagonal);
    EXPECT_EQ(code, PlaneGeneral);
    const Points p{{0, 1, 2, 4, 5}, {0, 1, 2, 4, 5}, {0, 2, 1, 3, -1}};
    const Samples s = SampleCurve(p, code, 5);
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.x, s.y);
    ExpectArraysNear(s.y, ReferenceSamples(p, 1, 5, false), 1e-9);
    EXPECT_FALSE(ArrayAllZero(s.y));
}

TEST(SplineCurveSamples, PlaneCurveWithZeroCoordinateInterpolatesZeros) {
    const Points p{{0, 1, 3, 4}, {0, 2, 1, 3}, {0, 0, 0, 0}};
    for (int32_t code : {PlaneXY, PlaneGeneral}) {
        const Samples s = SampleCurve(p, code, 4);
        ASSERT_EQ(s.error, "");
        EXPECT_EQ(s.z, matrix(13, 0));
    }
}

// The ends count as one point when their squared distance is below Epsilon.
TEST(SplineCurveSamples, NearlyMeetingEndsCloseTheCurve) {
    for (Extended gap : {0.002L, 0.004L}) {
        SCOPED_TRACE(double(gap));
        Points p = ClosedCurve;
        p.x.back() += gap;
        const Samples s = SampleCurve(p, PlaneGeneral, 3);
        ASSERT_EQ(s.error, "");
        // The squared gaps are 4e-6 and 1.6e-5, on either side of the limit; 0.003 merely tells
        // the two cases apart. The closed one must match the periodic reference, the other the
        // natural one.
        const bool closed = gap < 0.003L;
        for (int axis = 0; axis < 3; ++axis)
            ExpectArraysNear(s.axis(axis), ReferenceSamples(p, axis, 3, closed), 1e-9);
        // A closed curve returns to its first point.
        EXPECT_NEAR(double(s.x.back()), double(closed ? p.x.front() : p.x.back()), 1e-12);
    }
}

TEST(SplineCurveSamples, RefusesUnusableInput) {
    struct Case {
        const char* name;
        Points p;
        int32_t steps;
    };
    // The two-point curve has ends 0.001 apart, so it counts as closed but has just one segment.
    // The last row fails by its size, as 6 segments of 2^30 samples exceed int32_t.
    const Case cases[] = {
        {"no points", {{}, {}, {}}, 3},
        {"one point", {{1}, {2}, {3}}, 3},
        {"unequal lengths", {{1, 2, 3}, {1, 2}, {1, 2, 3}}, 3},
        {"steps 0", OpenCurve, 0},
        {"negative steps", OpenCurve, -2},
        {"two equal consecutive points", {{0, 1, 1, 2}, {0, 1, 1, 0}, {0, 0, 0, 0}}, 3},
        {"closed curve of two points", {{1, 1.001L}, {2, 2}, {3, 3}}, 3},
        {"more samples than an array holds", OpenCurve, 1 << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Samples s;
        s.x = {7};
        SplineCurveSamples(c.p.x, c.p.y, c.p.z, PlaneGeneral, c.steps, s.x, s.y, s.z, s.error);
        EXPECT_EQ(s.error, "error");
        // Here the middle points have chord length 0. The error is required for this row too, but
        // nothing is asked about x.
        if (std::string(c.name) != "two equal consecutive points") {
            EXPECT_EQ(s.x, matrix{7});  // refused before any output is touched
        }
    }
}

// ---------------------------------------------------------------- derivatives at the points

struct Derivatives {
    matrix v[3], d1[3], d2[3];
    std::string error = "untouched";
};

Derivatives DifferentiateCurve(const Points& p, int32_t planeCode, int32_t count) {
    Derivatives d;
    SplineCurveDerivatives(p.x, p.y, p.z, planeCode, count, d.v[0], d.v[1], d.v[2], d.d1[0], d.d1[1], d.d1[2],
                           d.d2[0], d.d2[1], d.d2[2], d.error);
    return d;
}

TEST(SplineCurveDerivatives, AgreeWithTheReferenceAtEveryPoint) {
    for (const Points* p : {&OpenCurve, &ClosedCurve}) {
        const bool periodic = p == &ClosedCurve;
        const Derivatives d = DifferentiateCurve(*p, PlaneGeneral, int32_t(p->size()));
        ASSERT_EQ(d.error, "");
        const matrix t = ChordKnots(*p);
        for (int axis = 0; axis < 3; ++axis) {
            matrix y = p->axis(axis);
            if (periodic) y.back() = y.front();
            const auto pieces =
                Pieces(t, y, periodic ? PeriodicHalfCurvatures(t, y) : NaturalHalfCurvatures(t, y));
            for (size_t i = 0; i < p->size(); ++i) {
                Extended want[3];
                // The last point starts no segment, so it is evaluated at the end of the last
                // piece: with seven points, i = 6 uses piece 5.
                ReferenceAt(pieces, t, std::min(i, pieces.size() - 1), t[i], want);
                EXPECT_NEAR(double(d.v[axis][i]), double(want[0]), 1e-9);
                EXPECT_NEAR(double(d.d1[axis][i]), double(want[1]), 1e-9);
                EXPECT_NEAR(double(d.d2[axis][i]), double(want[2]), 1e-9);
            }
        }
    }
}

TEST(SplineCurveDerivatives, ClosedCurveIsSmoothAcrossItsSeamAndOpenEndsAreStraight) {
    const Derivatives closed = DifferentiateCurve(ClosedCurve, PlaneGeneral, int32_t(ClosedCurve.size()));
    ASSERT_EQ(closed.error, "");
    const Derivatives open = DifferentiateCurve(OpenCurve, PlaneGeneral, int32_t(OpenCurve.size()));
    ASSERT_EQ(open.error, "");
    for (int axis = 0; axis < 3; ++axis) {
        // A periodic spline has the same first and second derivative on both sides of the seam,
        // while a natural one has second derivative 0 at its ends.
        EXPECT_NEAR(double(closed.d1[axis].back()), double(closed.d1[axis].front()), 1e-12);
        EXPECT_NEAR(double(closed.d2[axis].back()), double(closed.d2[axis].front()), 1e-12);
        EXPECT_NEAR(double(open.d2[axis].front()), 0, 1e-12);
        EXPECT_NEAR(double(open.d2[axis].back()), 0, 1e-12);
    }
}

TEST(SplineCurveDerivatives, RefusesACountOtherThanThePointCount) {
    // The curve has seven points, so even 8, one too many, is refused, and the x values stay
    // empty.
    for (int32_t count : {0, 3, 8, -1}) {
        const Derivatives d = DifferentiateCurve(OpenCurve, PlaneGeneral, count);
        EXPECT_EQ(d.error, "error");
        EXPECT_TRUE(d.v[0].empty());
    }
}

TEST(SplineCurveDerivatives, PlaneCodeKeepsAllThreeArraysOfItsCoordinateAtZero) {
    const Derivatives d = DifferentiateCurve(OpenCurve, PlaneZX, int32_t(OpenCurve.size()));
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.v[1], matrix(OpenCurve.size(), 0));
    EXPECT_EQ(d.d1[1], matrix(OpenCurve.size(), 0));
    EXPECT_EQ(d.d2[1], matrix(OpenCurve.size(), 0));
    // Shows that the zeros are confined to y and that x is still differentiated.
    EXPECT_FALSE(ArrayAllZero(d.d1[0]));
}

// ---------------------------------------------------------------- coefficient routines

TEST(SplineCoefficients, NaturalMatchesReferenceAndOutputsGrow) {
    const matrix t{0, 1, 2.5L, 3, 5};
    const matrix y{1, -1, 2, 0.5L, 3};
    matrix a, b, c, d;
    std::string error = "untouched";
    NaturalSplineCoefficients(t, y, a, b, c, d, error);
    ASSERT_EQ(error, "");
    const auto want = Pieces(t, y, NaturalHalfCurvatures(t, y));
    ASSERT_EQ(a.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(double(a[i]), double(want[i].a), 1e-12);
        EXPECT_NEAR(double(b[i]), double(want[i].b), 1e-12);
        EXPECT_NEAR(double(c[i]), double(want[i].c), 1e-12);
        EXPECT_NEAR(double(d[i]), double(want[i].d), 1e-12);
    }
}

// With two segments the periodic system's entries beside the diagonal are written twice and the
// later write stands: row 0 is (2·(h1 + h0), h1), row 1 is (h0, 2·(t2 - t0)).
TEST(SplineCoefficients, PeriodicSystemOfTwoSegments) {
    const matrix t{0, 2, 3};
    const matrix y{1, 4, 1};
    const Extended h0 = 2, h1 = 1;
    const Extended r0 = 3 * (y[1] - y[0]) / h0 - 3 * (y[0] - y[1]) / h1;
    const Extended r1 = 3 * (y[0] - y[1]) / h1 - 3 * (y[1] - y[0]) / h0;
    const Extended m00 = 2 * (h1 + h0), m01 = h1, m10 = h0, m11 = 2 * (t[2] - t[0]);
    const Extended det = m00 * m11 - m01 * m10;
    // Cramer's rule. Here r0 = 13.5, r1 = -13.5 and det = 6 · 6 - 1 · 2 = 34, so c0 = 94.5/34,
    // about 2.78, and c1 = -108/34, about -3.18.
    const Extended c0 = (r0 * m11 - m01 * r1) / det, c1 = (m00 * r1 - m10 * r0) / det;
    matrix a, b, c, d;
    std::string error;
    PeriodicSplineCoefficients(t, y, a, b, c, d, error);
    ASSERT_EQ(error, "");
    EXPECT_NEAR(double(c[0]), double(c0), 1e-15);
    EXPECT_NEAR(double(c[1]), double(c1), 1e-15);
    // Both segments still pass through their end points.
    for (size_t i = 0; i < 2; ++i) {
        // Segment 0 ends at y[1] = 4; for segment 1 the index wraps to y[0] = 1, the same value as
        // y[2].
        const Extended h = t[i + 1] - t[i];
        EXPECT_NEAR(double(a[i] + b[i] * h + c[i] * h * h + d[i] * h * h * h), double(y[(i + 1) % 2]), 1e-15);
    }
}

TEST(SplineCoefficients, RefuseKnotsThatDoNotIncreaseAndLeaveOutputsAlone) {
    // An equal pair, a step backwards, and a single knot without a segment.
    for (const matrix& t : {matrix{0, 1, 1, 2}, matrix{0, 2, 1, 3}, matrix{0}}) {
        matrix a{9}, b{9}, c{9}, d{9};
        const matrix y(t.size(), 1);
        std::string error;
        NaturalSplineCoefficients(t, y, a, b, c, d, error);
        EXPECT_EQ(error, "error");
        // Cleared so that the next check cannot be met by the text the first routine left.
        error.clear();
        PeriodicSplineCoefficients(t, y, a, b, c, d, error);
        EXPECT_EQ(error, "error");
        EXPECT_EQ(a, matrix{9});
        EXPECT_EQ(d, matrix{9});
    }
}

// ---------------------------------------------------------------- array helpers

TEST(SplineArrays, MinSegmentLengthAndPointAt) {
    // The points (0,0,0), (3,4,0), (3,4,1.5) and (10,4,1.5) are 5, 1.5 and 7 apart. Without a
    // segment the answer is 1e16, so an empty curve looks like one with very long segments.
    EXPECT_NEAR(double(MinSegmentLength({0, 3, 3, 10}, {0, 4, 4, 4}, {0, 0, 1.5L, 1.5L})), 1.5, 1e-15);
    EXPECT_EQ(MinSegmentLength({1}, {1}, {1}), 1e16L);
    EXPECT_EQ(MinSegmentLength({}, {}, {}), 1e16L);
    Vector3 p{7, 7, 7};
    ArraysPointAt(1, {1, 2}, {3, 4}, {5, 6}, p);
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.z, 6);
    // The index counts from 0, so 2 is past the end and p keeps its value from the call before.
    ArraysPointAt(2, {1, 2}, {3, 4}, {5, 6}, p);
    EXPECT_EQ(p.x, 2);
}

}  // namespace
}  // namespace kiv
