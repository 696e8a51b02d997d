/*
 * Measures an object's depth along the view: points from 2 to 12 give 1 to 13.
 */
#include "display/object_ranges.h"

#include "display/view_culling.h"

namespace kiv {

void ObjectDepthRange(const Objektdaten* object, Extended& min, Extended& max) {
    PointRange(object, [](const Vector3& p) { return PointDepth(p); }, min, max);
    const Extended e = (max - min) * 0.1L;
    min -= e;
    max += e;
}

}  // namespace kiv
