/*
 * Samples a Bézier curve over a list of control points and, the other way round, finds the visible
 * object that was derived as a curve from a given polygon. The search first needs an edge count
 * that is a whole multiple of the polygon's, then tries whether the curve passes through the
 * corners, and last samples the polygon's Bézier curve anew and compares the points. Sampling and
 * recognition share one routine, so a change to its steps or its limit also changes which curves
 * are recognised.
 */
#include "kernel/polyline_objects.h"

#include <cmath>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/small_geometry.h"

namespace kiv {

namespace {

// Smallest distance between neighbouring samples: a straight piece of length 1 passes with n = 10
// (0.1 each) and fails with n = 25 (0.04 each).
constexpr Extended BezierMinimumStep = 0.05L;

std::string SmallSegmentsText() {
    return prefs().CurrentLanguage == 0 ? "too small segments" : "zu kleine Segmente";
}

// de Casteljau: the control points shrink to the one point at t.
Vector3 BezierPoint(std::vector<Vector3> points, Extended t) {
    // The list is a copy used as scratch space and must not be empty. Control values 0, 2, 6 at t
    // = 0.5 become 1, 4 and then 2.5.
    for (size_t size = points.size(); size > 1; --size)
        for (size_t k = 0; k + 1 < size; ++k) points[k] = points[k] + t * (points[k + 1] - points[k]);
    return points.front();
}

// Yields n + 1 points, both ends included. Callers must check errorText before reading the arrays:
// bad input leaves them untouched, while a step that is too small leaves them resized but filled
// only up to the sample before it.
void SampleBezier(const std::vector<Vector3>& control, int32_t n, matrix& x, matrix& y, matrix& z,
                  std::string& errorText) {
    errorText.clear();
    if (control.empty() || n < 1) {
        errorText = "error";
        return;
    }
    const auto count = static_cast<size_t>(n) + 1;
    x.resize(count);
    y.resize(count);
    z.resize(count);
    Vector3 previous;
    for (size_t i = 0; i < count; ++i) {
        const Vector3 p = BezierPoint(control, static_cast<Extended>(i) / n);
        if (i > 0 && PointDistance(p, previous) < BezierMinimumStep) {
            errorText = SmallSegmentsText();
            return;
        }
        x[i] = p.x;
        y[i] = p.y;
        z[i] = p.z;
        previous = p;
    }
}

std::vector<Vector3> Positions(const PointNode* first, const PointNode* last) {
    std::vector<Vector3> points;
    if (first)
        for (const PointNode* p : Walk(first, last)) points.push_back(p->position);
    return points;
}

// An open polyline has one edge fewer than points, a closed one equally many.
bool IsClosed(const Objektdaten& object) { return object.edgeCount == object.pointCount; }

bool IsCandidate(const Objektdaten& object, const Objektdaten& polygon) {
    return &object != &polygon && object.visible == 1 && !object.textData && object.faceCount <= 1;
}

// The spline was sampled through every polygon corner: corner k is curve point (k - 1)·r + 1.
bool PassesThroughCorners(const Objektdaten& polygon, const Objektdaten& curve, int32_t r) {
    long k = 0;
    for (const PointNode* corner : Walk(polygon.firstPoint, polygon.lastPoint)) {
        // With r = 4 the corners are expected at curve points 1, 5, 9 and so on.
        const long index = k++ * r + 1;
        const PointNode* p = At(index, curve.firstPoint, curve.lastPoint);
        if (!p || !PointsEqual(corner->position, p->position)) return false;
    }
    return true;
}

bool IsBezierOf(const Objektdaten& polygon, const Objektdaten& curve) {
    std::vector<Vector3> control = Positions(polygon.firstPoint, polygon.lastPoint);
    // A Bézier curve ends at its last control point, so it returns to the start of a closed
    // polygon only if the first corner is repeated.
    if (IsClosed(polygon)) control.push_back(control.front());
    matrix bx, by, bz, cx, cy, cz;
    std::string error;
    SampleBezier(control, curve.edgeCount, bx, by, bz, error);
    if (!error.empty()) return false;
    // The samples number edgeCount + 1, for a closed curve one more than its points; the negative
    // count passes on that it is closed.
    const int32_t n = IsClosed(curve) ? -curve.pointCount : curve.pointCount;
    PolylineToCoordinateArrays(n, curve.firstPoint, curve.lastPoint, cx, cy, cz);
    return ArraysEqual(bx, cx) && ArraysEqual(by, cy) && ArraysEqual(bz, cz);
}

int32_t CountVisibleObjects() {
    const ModelState& m = model();
    int32_t count = 0;
    if (m.ObjectListHead)
        for (const Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail))
            if (o->visible == 1) ++count;
    return count;
}

}  // namespace

void BezierCurveSamples(const PointNode* first, const PointNode* last, int32_t n, matrix& x, matrix& y, matrix& z,
                        std::string& errorText) {
    SampleBezier(Positions(first, last), n, x, y, z, errorText);
}

CurveOfPolygon FindCurveOfPolygon(const Objektdaten& polygon) {
    CurveOfPolygon found;
    // Two visible objects are the least for a polygon and its curve; the count also rules out an
    // empty object list before the walk below.
    if (polygon.edgeCount <= 0 || !polygon.firstPoint || CountVisibleObjects() < 2) return found;
    const ModelState& m = model();
    for (Objektdaten* candidate : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!IsCandidate(*candidate, polygon)) continue;
        const Extended x = static_cast<Extended>(candidate->edgeCount) / polygon.edgeCount;
        const Extended rounded = std::nearbyint(x);  // halves go to the even neighbour
        // 12 curve edges over 3 polygon edges give 4, while 13 over 3 fit no whole ratio. A ratio
        // of 1 is refused too, so an equal copy of the polygon does not count as its curve.
        if (fabsl(x - rounded) > Epsilon || rounded < 2) continue;
        const auto r = static_cast<int32_t>(rounded);
        const int32_t ratio = IsClosed(*candidate) ? -r : r;
        // The corner test comes first, so a curve that would pass both is reported as "K"; among
        // several curves the first in the list wins. A negative ratio marks a closed curve.
        if (PassesThroughCorners(polygon, *candidate, r)) return {ratio, candidate, "K"};
        if (IsBezierOf(polygon, *candidate)) return {ratio, candidate, "B"};
    }
    return found;
}

}  // namespace kiv
