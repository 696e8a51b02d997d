/*
 * Turns a grid of support points, n + 1 polygons of m + 1 points each, into a finer surface net by
 * running splines first along the polygons and then across them, k samples per span. The across
 * pass reads the rows the along pass has written, so their order is fixed. The offset routine
 * builds such a net only to find a normal at each support point, and returns the support points
 * moved along those normals. Failure travels through the model's ErrorText: both public surface
 * routines clear it before building, and an empty text after a spline call counts as success.
 */
#include "protocol/freeform_net.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/splines.h"
#include "geometry/curve_recognisers.h"

namespace kiv {

namespace {

bool English() { return prefs().CurrentLanguage == 0; }

std::string NetSegmentText() { return English() ? "length of some segments too small" : "es gibt zu kleine Segmente"; }

std::string OffsetSegmentText() { return English() ? "length of segment to little" : "es gibt zu kleine Segmente"; }

// The failure text of the spline routines.
constexpr const char* SplineErrorText = "error";

// Parallel arrays: entry i of all three together is one point, so they must keep the same length.
struct Curve3 {
    matrix x, y, z;
};

Vector3 PointOf(const Curve3& c, size_t i) { return {c.x[i], c.y[i], c.z[i]}; }

void SetPoint(Curve3& c, size_t i, const Vector3& p) {
    c.x[i] = p.x;
    c.y[i] = p.y;
    c.z[i] = p.z;
}

// Overwrites every entry with zero, so a buffer reused for the next row or column carries nothing
// over.
void Resize(Curve3& c, size_t size) {
    c.x.assign(size, 0);
    c.y.assign(size, 0);
    c.z.assign(size, 0);
}

// Net point (r, c) is entry c + columns·r.
struct Net {
    size_t columns = 0;  // k·m + 1
    size_t rows = 0;     // k·n + 1
    Curve3 points;
    // With k = 2 and m = 3 a row has 7 points, so net point (2, 1) is entry 1 + 7·2 = 15.
    size_t Index(size_t r, size_t c) const { return c + columns * r; }
};

// A grid outside the routines' contract fails as the splines would; one whose
// net, or whose dense spline system, would not fit the memory fails with 188.
bool GridFits(int32_t k, int32_t m, int32_t n, const matrix& xs, const matrix& ys, const matrix& zs) {
    if (k < 1 || m < 1 || n < 1) {
        model().ErrorText = SplineErrorText;
        return false;
    }
    // Counted in floating point because the product of two large int32_t values would overflow
    // before it could be compared.
    const long double grid = (static_cast<long double>(m) + 1) * (static_cast<long double>(n) + 1);
    if (xs.size() < grid || ys.size() < grid || zs.size() < grid) {
        model().ErrorText = SplineErrorText;
        return false;
    }
    const long double columns = static_cast<long double>(k) * m + 1, rows = static_cast<long double>(k) * n + 1;
    const long double longest = std::max(columns, rows);
    // Three coordinates per net point plus a square system as wide as the longer net side. For k =
    // 4, m = 5, n = 3 the net is 21 by 13, which gives 3·273 + 441 = 1260 numbers.
    const long double bytes = (3 * columns * rows + longest * longest) * sizeof(Extended);
    constexpr long double Largest = std::numeric_limits<int32_t>::max();
    // The limit is tested first: converting a larger value to int32_t would be undefined.
    if (bytes <= Largest && EnoughMemory(static_cast<int32_t>(bytes))) return true;
    model().ErrorText = MessageText(188);
    return false;
}

// The spline through the points, k samples per span; false with ErrorText set
// when it fails or when two samples lie closer than `shortest`.
bool SampleSpline(const Curve3& points, int32_t k, Extended shortest, const std::string& tooShort,
                  Curve3& samples) {
    // A reference to the model's text, so whatever the spline routine or this function writes here
    // is what the caller of the public routine sees.
    std::string& error = model().ErrorText;
    SplineCurveSamples(points.x, points.y, points.z, CurvePlaneCode(points.x, points.y, points.z), k, samples.x,
                       samples.y, samples.z, error);
    if (!error.empty()) return false;
    // A shortest segment exactly as long as the limit still passes.
    if (MinSegmentLength(samples.x, samples.y, samples.z) < shortest) {
        error = tooShort;
        return false;
    }
    return true;
}

void NetRowArrays(const Net& net, size_t r, Curve3& row) {
    Resize(row, net.columns);
    for (size_t c = 0; c < net.columns; ++c) SetPoint(row, c, PointOf(net.points, net.Index(r, c)));
}

void NetColumnArrays(const Net& net, size_t c, Curve3& column) {
    Resize(column, net.rows);
    for (size_t r = 0; r < net.rows; ++r) SetPoint(column, r, PointOf(net.points, net.Index(r, c)));
}

bool SeamPointMatches(const Curve3& column, const Curve3& first, size_t i) {
    return PointsEqual(PointOf(column, i), PointOf(first, i));
}

bool SeamMatchesFirstColumn(const Curve3& column, const Curve3& first) {
    for (size_t i = 0; i < column.x.size(); ++i)
        if (!SeamPointMatches(column, first, i)) return false;
    return true;
}

// Closed polygons meet again in the last column: each span whose ends agree
// with the first column takes the first column's samples, so the seam closes.
void JoinSeam(size_t k, Curve3& column, const Curve3& first) {
    // The column has k·n + 1 entries, so e + k never runs past the last one. With k = 3 and n = 2
    // the spans start at 0 and 3, and the entries copied are 1, 2 and 4, 5; the support points
    // themselves stay as they are.
    const size_t last = column.x.size() - 1;
    for (size_t e = 0; e < last; e += k) {
        if (!SeamPointMatches(column, first, e) || !SeamPointMatches(column, first, e + k)) continue;
        for (size_t s = e + 1; s < e + k; ++s) SetPoint(column, s, PointOf(first, s));
    }
}

// Fills net rows 0, k, 2k and so on, one for each polygon; the rows between them stay zero until
// the across pass.
bool SampleAlongPolygons(int32_t k, int32_t m, int32_t n, const Curve3& grid, Extended shortest,
                         const std::string& tooShort, Net& net) {
    const size_t points = static_cast<size_t>(m) + 1;
    Curve3 polygon, samples;
    Resize(polygon, points);
    for (size_t i = 0; i <= static_cast<size_t>(n); ++i) {
        // The grid is stored polygon by polygon: with m = 3, point 1 of polygon 2 is entry 1 + 4·2
        // = 9.
        for (size_t j = 0; j < points; ++j) SetPoint(polygon, j, PointOf(grid, j + points * i));
        if (!SampleSpline(polygon, k, shortest, tooShort, samples)) return false;
        // The support points themselves, not their spline values.
        for (size_t j = 0; j < points; ++j) SetPoint(samples, static_cast<size_t>(k) * j, PointOf(polygon, j));
        for (size_t c = 0; c < net.columns; ++c)
            SetPoint(net.points, net.Index(static_cast<size_t>(k) * i, c), PointOf(samples, c));
    }
    return true;
}

// Runs one spline through every net column, also those between support points, and so fills the
// rows the along pass left at zero.
bool SampleAcrossPolygons(int32_t k, int32_t n, Extended shortest, const std::string& tooShort, bool joinSeam,
                          Net& net) {
    const size_t step = static_cast<size_t>(k);
    Curve3 across, samples, first;
    Resize(across, static_cast<size_t>(n) + 1);
    for (size_t c = 0; c < net.columns; ++c) {
        // Reads only rows that are already final: for k = 4 and n = 2 these are 0, 4 and 8.
        for (size_t i = 0; i <= static_cast<size_t>(n); ++i)
            SetPoint(across, i, PointOf(net.points, net.Index(step * i, c)));
        if (!SampleSpline(across, k, shortest, tooShort, samples)) return false;
        // The spline's end value is only close to the last polygon's point.
        for (size_t i = 0; i <= static_cast<size_t>(n); ++i) SetPoint(samples, step * i, PointOf(across, i));
        // The net has at least two columns, so the first is kept before the last one needs it.
        // With k = 1 a span has no inner samples and there is nothing to join.
        if (c == 0) first = samples;
        else if (joinSeam && c == net.columns - 1 && k > 1 && !SeamMatchesFirstColumn(samples, first))
            JoinSeam(step, samples, first);
        for (size_t r = 0; r < net.rows; ++r) SetPoint(net.points, net.Index(r, c), PointOf(samples, r));
    }
    return true;
}

bool BuildNet(int32_t k, int32_t m, int32_t n, const matrix& xs, const matrix& ys, const matrix& zs,
              Extended shortest, const std::string& tooShort, bool joinSeam, Net& net) {
    // Must come before the sizes are computed and allocated: it rules out counts below 1 and nets
    // too large for memory.
    if (!GridFits(k, m, n, xs, ys, zs)) return false;
    net.columns = static_cast<size_t>(k) * static_cast<size_t>(m) + 1;
    net.rows = static_cast<size_t>(k) * static_cast<size_t>(n) + 1;
    Resize(net.points, net.columns * net.rows);
    const Curve3 grid{xs, ys, zs};
    return SampleAlongPolygons(k, m, n, grid, shortest, tooShort, net) &&
           SampleAcrossPolygons(k, n, shortest, tooShort, joinSeam, net);
}

// ----- the offset surface

// Values and first derivatives of the spline through a net row or column, at
// each of its points.
struct KnotCurve {
    Curve3 value;
    Curve3 first;
};

// Leaves the values and first derivatives in curve; the last three arrays are required by the call
// and then dropped.
bool Differentiate(const Curve3& points, KnotCurve& curve) {
    matrix x2, y2, z2;
    std::string& error = model().ErrorText;
    SplineCurveDerivatives(points.x, points.y, points.z, CurvePlaneCode(points.x, points.y, points.z),
                           static_cast<int32_t>(points.x.size()), curve.value.x, curve.value.y, curve.value.z,
                           curve.first.x, curve.first.y, curve.first.z, x2, y2, z2, error);
    return error.empty();
}

// Every k-th point of the curve.
OwnedList<PointNode> KnotPoints(size_t k, const Curve3& curve) {
    // For k = 3 and seven values this takes entries 0, 3 and 6, the places of the support points.
    OwnedList<PointNode> points;
    for (size_t i = 0; i < curve.x.size(); i += k) {
        PointNode* p = NewNode<PointNode>();
        p->position = {curve.x[i], curve.y[i], curve.z[i]};
        points.Append(p);
    }
    return points;
}

// The tangent at point `position` (from 1) of the open curve through the
// points, from its circle, its conic or the circle of the point's neighbours;
// false when none of them gives one.
bool ConstructedTangent(const OwnedList<PointNode>& curve, long position, Vector3& tangent) {
    // With two points or fewer nothing is constructed, and the normal falls back on the spline
    // derivative.
    if (Length(curve.head(), curve.tail()) <= 2) return false;
    PointNode* vertex = At(position, curve.head(), curve.tail());
    Plane plane;
    Vector3 centre;
    Extended radius = 0;
    if (IsCurveCircle(curve, radius, centre))
        return CurveTangentByCircle(vertex, false, curve, plane, tangent, centre, radius);
    // A recognised conic is not enough: if it yields no tangent at this vertex, control goes on to
    // the circle of the neighbours.
    if (RecognizeCurveAsConic(curve).recognised &&
        PlaneCurveTangentByConic(vertex, false, curve, plane, tangent))
        return true;
    return CurveTangentByCircle(vertex, false, curve, plane, tangent, centre, radius);
}

// The net normal U × V, or, where the constructions give a tangent, the normal
// of the tangents turned to the net normal's side.
Vector3 SurfaceNormal(const Vector3& u, const Vector3& v, bool rowValid, Vector3 rowTangent, bool columnValid,
                      Vector3 columnTangent) {
    Vector3 normal;
    // This product fixes the side of the surface: u = (1, 0, 0) and v = (0, 1, 0) give (0, 0, 1),
    // so a positive offset distance goes towards +z.
    VecCross(u, v, normal);
    if (!rowValid && !columnValid) return normal;
    // A missing or vanishing tangent is replaced by the net derivative of its own direction, so
    // one good tangent is enough to go on.
    if (!rowValid || VecLength(rowTangent) < Epsilon) rowTangent = u;
    if (!columnValid || VecLength(columnTangent) < Epsilon) columnTangent = v;
    Vector3 turned;
    VecCross(rowTangent, columnTangent, turned);
    // A constructed tangent may run against the derivative. A row tangent (-1, 0, 0) with column
    // tangent (0, 1, 0) gives (0, 0, -1), whose product with (0, 0, 1) is -1, so it is reversed.
    // The result is not of unit length; the caller scales it.
    if (VecDot(normal, turned) < Epsilon) VecScale(turned, turned, -1);
    return turned;
}

}  // namespace

int32_t CurvePlaneCode(const matrix& x, const matrix& y, const matrix& z) {
    // The order decides when several coordinates vanish: points on the z axis give PlaneZX, not
    // PlaneYZ. Only planes through the origin count, so points at z = 5 with varying x and y give
    // PlaneGeneral.
    if (ArrayAllZero(y)) return PlaneZX;
    if (ArrayAllZero(x)) return PlaneYZ;
    if (ArrayAllZero(z)) return PlaneXY;
    return PlaneGeneral;
}

void FreeFormSurfaceMesh(int32_t k, int32_t& m, int32_t& n, const matrix& xs, const matrix& ys, const matrix& zs,
                         matrix& netX, matrix& netY, matrix& netZ) {
    model().ErrorText.clear();
    Net net;
    // On failure the net arrays and m and n keep the caller's values.
    if (!BuildNet(k, m, n, xs, ys, zs, Epsilon, NetSegmentText(), true, net)) return;
    netX = std::move(net.points.x);
    netY = std::move(net.points.y);
    netZ = std::move(net.points.z);
    // The counts now describe the refined net: m = 3 with k = 4 becomes 12 spans, 13 points per
    // row.
    m *= k;
    n *= k;
}

void OffsetFreeFormSurface(int32_t k, int32_t m, int32_t n, Extended distance, const matrix& xs, const matrix& ys,
                           const matrix& zs, matrix& outX, matrix& outY, matrix& outZ) {
    ModelState& state = model();
    state.ErrorText.clear();
    Net net;
    if (!BuildNet(k, m, n, xs, ys, zs, state.MinSampleSegmentLength, OffsetSegmentText(), false, net)) return;
    const size_t step = static_cast<size_t>(k), points = static_cast<size_t>(m) + 1;
    Curve3 out;
    Resize(out, points * (static_cast<size_t>(n) + 1));
    OwnedList<PointNode> rowPoints, columnPoints;
    KnotCurve row;
    std::vector<KnotCurve> columns(points);  // each column's spline is the same for every polygon
    Curve3 samples;
    // Needed because a break in the inner loop leaves only that loop; the flag stops the outer
    // one.
    bool failed = false;
    for (size_t i = 0; i <= static_cast<size_t>(n) && !failed; ++i) {
        NetRowArrays(net, step * i, samples);
        if (!Differentiate(samples, row)) break;
        rowPoints = KnotPoints(step, row.value);
        for (size_t j = 0; j < points; ++j) {
            // Column splines are made during the first polygon and reused: for m = 4 and n = 6
            // that is 5 splines instead of 35.
            if (i == 0) {
                NetColumnArrays(net, step * j, samples);
                if (!Differentiate(samples, columns[j])) {
                    failed = true;
                    break;
                }
            }
            const KnotCurve& column = columns[j];
            columnPoints = KnotPoints(step, column.value);
            Vector3 rowTangent, columnTangent;
            const bool rowValid = ConstructedTangent(rowPoints, static_cast<long>(j) + 1, rowTangent);
            const bool columnValid = ConstructedTangent(columnPoints, static_cast<long>(i) + 1, columnTangent);
            // Both derivatives belong to the same net point, row k·i and column k·j: the row's
            // spline is read at the column's place and the column's at the row's.
            Vector3 normal = SurfaceNormal(PointOf(row.first, step * j), PointOf(column.first, step * i), rowValid,
                                           rowTangent, columnValid, columnTangent);
            const Extended length = VecLength(normal);
            // Tested before the division below; parallel or vanishing tangents leave no direction
            // to move in.
            if (length < Epsilon) {
                state.ErrorText = "***";
                failed = true;
                break;
            }
            VecScale(normal, normal, 1 / length);
            const size_t at = j + points * i;
            Vector3 moved;
            // The start is the caller's support point, not a spline value, and a negative distance
            // moves it to the other side.
            VecLinComb(Vector3{xs[at], ys[at], zs[at]}, normal, moved, 1, distance);
            SetPoint(out, at, moved);
        }
    }
    // Reached also after a failure in the loop, with zeros for the points not computed, so callers
    // must go by ErrorText and not by the arrays.
    outX = std::move(out.x);
    outY = std::move(out.y);
    outZ = std::move(out.z);
}

}  // namespace kiv
