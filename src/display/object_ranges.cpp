#include "display/object_ranges.h"

#include <algorithm>
#include <cmath>

#include "core/list.h"
#include "display/view_culling.h"

namespace kiv {

namespace {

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

}  // namespace

void ObjectDepthRange(const Objektdaten* object, Extended& min, Extended& max) {
    PointRange(object, [](const Vector3& p) { return PointDepth(p); }, min, max);
    const Extended e = (max - min) * 0.1L;
    min -= e;
    max += e;
}

void ObjectPlaneDistanceRange(const Objektdaten* object, const Plane& plane, Extended& min, Extended& max) {
    PointRange(object, [&plane](const Vector3& p) { return PointPlaneDistance(p, plane); }, min, max);
    const Extended e = std::fabs(max - min) < Epsilon ? 2.0L : 0.1L * (max - min);
    min -= e;
    max += e;
}

}  // namespace kiv
