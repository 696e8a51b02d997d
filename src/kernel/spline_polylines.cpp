/*
 * Turns an object's points into a smoothed open polyline with a chosen number of segments. The
 * points go into arrays, a spline is sampled through them, and n + 1 of the samples are picked
 * evenly as the new points. The new object is created only after the length check, so a failure
 * adds nothing to the project.
 */
#include "kernel/polyline_objects.h"

#include <cmath>
#include <cstdlib>

#include "core/groups.h"
#include "core/preferences.h"
#include "core/splines.h"
#include "protocol/freeform_net.h"

namespace kiv {

namespace {

std::string ShortSegmentsText() {
    return prefs().CurrentLanguage == 0 ? "length of some segments too small" : "es gibt zu kleine Segmente";
}

// n + 1 samples spread evenly over what the spline gave.
void EvenSamples(const matrix& from, int32_t n, matrix& to) {
    to.resize(static_cast<size_t>(n) + 1);
    const Extended last = static_cast<Extended>(from.size() - 1);
    // With 11 samples and n = 4 the indices are 0, 3, 5, 8 and 10: halves round up, and the first
    // and last samples are always kept.
    for (int32_t g = 0; g <= n; ++g) to[static_cast<size_t>(g)] = from[static_cast<size_t>(std::lround(g * last / n))];
}

}  // namespace

Objektdaten* SplineObjectFromPolyline(const Objektdaten& object, int32_t n, int32_t sampleCount,
                                      std::string& errorText) {
    errorText.clear();
    const bool closed = object.edgeCount == object.pointCount;
    const int32_t segments = closed ? object.pointCount : object.pointCount - 1;
    if (n < 1 || segments < 1 || sampleCount < 1) {
        errorText = "error";
        return nullptr;
    }
    matrix x, y, z, sx, sy, sz;
    // The negative count makes the arrays repeat the first point, so a closed curve's samples run
    // back to its start.
    PolylineToCoordinateArrays(closed ? -object.pointCount : object.pointCount, object.firstPoint, object.lastPoint,
                               x, y, z);
    // Integer division: 100 samples over 3 segments pass 33.
    SplineCurveSamples(x, y, z, CurvePlaneCode(x, y, z), sampleCount / segments, sx, sy, sz, errorText);
    if (!errorText.empty()) return nullptr;
    if (sx.empty()) {
        errorText = "error";
        return nullptr;
    }
    matrix ox, oy, oz;
    EvenSamples(sx, n, ox);
    EvenSamples(sy, n, oy);
    EvenSamples(sz, n, oz);
    if (MinSegmentLength(ox, oy, oz) < ShortSegmentLimit) {
        errorText = ShortSegmentsText();
        return nullptr;
    }
    // The null chain makes the creator read the arrays.
    return CreateOpenPolylineObject(object.colourName, object.lineWidth, GroupName(std::abs(object.group)), ox, oy, oz,
                                    nullptr, nullptr);
}

}  // namespace kiv
