#pragma once
// Interpolating cubic splines through point sequences given as three coordinate arrays, with
// knots at the cumulative chord lengths. Failures leave "error" in errorText (cleared on entry):
// a singular system, knots that do not increase (two consecutive equal points), fewer than two
// points (three for a closed curve), arrays of unequal length or steps below 1.

#include "core/linear_solver.h"
#include "core/vectors.h"

#include <cstdint>
#include <string>

namespace kiv {

// On segment i: a[i] + b[i]·u + c[i]·u² + d[i]·u³ with u = s - t[i].
struct SplineCoefficients {
    matrix a, b, c, d;
};

// Through (t[i], y[i]) with zero second derivatives at both ends. a, b, c, d get at least
// length(t) - 1 entries; they stay as they were on failure.
void NaturalSplineCoefficients(const matrix& t, const matrix& y, matrix& a, matrix& b, matrix& c, matrix& d,
                               std::string& errorText);
// Through (t[i], y[i]) where the last point stands for the first again.
void PeriodicSplineCoefficients(const matrix& t, const matrix& y, matrix& a, matrix& b, matrix& c, matrix& d,
                                std::string& errorText);

// Spline values at the parameters s, taken length(s) - 1 div (length(t) - 1) per segment; the
// last one on the last segment. out gets length(s) entries; it stays as it was when the knots,
// coefficients or parameters are too few.
void EvaluateSplineSamples(const matrix& t, const matrix& a, const matrix& b, const matrix& c, const matrix& d,
                           const matrix& s, matrix& out);
// Value, first and second derivative at every knot; the last knot from the last segment. The
// outputs stay as they were for fewer than two knots or too few coefficients.
void SplineKnotDerivatives(const matrix& t, const matrix& a, const matrix& b, const matrix& c, const matrix& d,
                           const matrix& knots, matrix& value, matrix& first, matrix& second);

// The spline curve through the points, steps samples per segment plus the end: periodic when the
// squared distance of the first and last point is below Epsilon, else natural. The coordinate
// that planeCode names (0 z, 1 x, 2 y) stays 0.
void SplineCurveSamples(const matrix& xs, const matrix& ys, const matrix& zs, int32_t planeCode, int32_t steps,
                        matrix& outX, matrix& outY, matrix& outZ, std::string& errorText);
// At each of the count points (count must be the number of points): the spline's coordinates and
// their first and second derivatives with respect to the chord length.
void SplineCurveDerivatives(const matrix& xs, const matrix& ys, const matrix& zs, int32_t planeCode, int32_t count,
                            matrix& x, matrix& y, matrix& z, matrix& x1, matrix& y1, matrix& z1, matrix& x2,
                            matrix& y2, matrix& z2, std::string& errorText);

// P = (xs[i], ys[i], zs[i]); P stays as it was when i is outside the arrays.
void ArraysPointAt(int32_t i, const matrix& xs, const matrix& ys, const matrix& zs, Vector3& p);
// The shortest distance between consecutive points; 1e16 for fewer than two points.
Extended MinSegmentLength(const matrix& xs, const matrix& ys, const matrix& zs);

}  // namespace kiv
