#pragma once
// How far an object reaches across a plane, widened a little: the cutting
// operations size their tools from it.

#include <algorithm>

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// The smallest and largest measure of the object's points; 1e32 and -1e32
// for an object without points.
template <class Measure> void PointRange(const Objektdaten* object, Measure measure, Extended& min, Extended& max) {
    min = 1e32L;
    max = -1e32L;
    if (!object || !object->firstPoint) return;
    for (const PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
        const Extended value = measure(point->position);
        min = std::min(min, value);
        max = std::max(max, value);
    }
}

// The smallest and largest signed distance of the points from the plane,
// pushed out by a tenth of the range, or by 2 when the range is flat.
void ObjectPlaneDistanceRange(const Objektdaten* object, const Plane& plane, Extended& min, Extended& max);

}  // namespace kiv
