/*
 * Tests one row by its two end points: closure comes first, and an open or unfilled row leaves
 * planar at 0.
 */
#include "kernel/grid_row_check.h"

#include "core/list.h"
#include "core/vectors.h"
#include "geometry/curve_chains.h"

namespace kiv {

void IsGridRowClosedPlanarCurve(const Objektdaten& object, int32_t a, int32_t n, uint8_t& planar, uint8_t& closed) {
    planar = 0;
    closed = 0;
    if (a < 1 || n < 1 || !object.firstPoint) return;
    // Positions count from 1: row 2 with n = 4 starts at 1 * 5 + 1 = 6 and ends at 10.
    const long firstIndex = static_cast<long>(a - 1) * (n + 1) + 1;
    const PointNode* first = At(firstIndex, object.firstPoint, object.lastPoint);
    const PointNode* last = At(firstIndex + n, object.firstPoint, object.lastPoint);
    if (!first || !last) return;
    closed = PointsEqual(first->position, last->position) ? 1 : 0;
    if (!closed) return;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList({first, last}, plane, failed);
    planar = failed ? 0 : 1;
}

}  // namespace kiv
