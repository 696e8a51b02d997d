/*
 * Folds the signed plane distances of an object's points into one range, then widens it at both
 * ends.
 */
#include "geometry/plane_distance_range.h"

#include <algorithm>
#include <cmath>

#include "core/list.h"

namespace kiv {

void ObjectPlaneDistanceRange(const Objektdaten* object, const Plane& plane, Extended& min, Extended& max) {
    min = 1e32L;
    max = -1e32L;
    if (object && object->firstPoint)
        for (const PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
            const Extended value = PointPlaneDistance(point->position, plane);
            min = std::min(min, value);
            max = std::max(max, value);
        }
    // Distances 3 to 8 give e = 0.5; with no points e is negative and min stays above max.
    const Extended e = std::fabs(max - min) < Epsilon ? 2.0L : 0.1L * (max - min);
    min -= e;
    max += e;
}

}  // namespace kiv
