/*
 * Measures the signed distances of an object's points from a plane and widens them: 2 to 12
 * becomes 1 to 13.
 */
#include "geometry/object_plane_range.h"

#include <cmath>

namespace kiv {

void ObjectPlaneDistanceRange(const Objektdaten* object, const Plane& plane, Extended& min, Extended& max) {
    PointRange(object, [&plane](const Vector3& p) { return PointPlaneDistance(p, plane); }, min, max);
    const Extended e = std::fabs(max - min) < Epsilon ? 2.0L : 0.1L * (max - min);
    min -= e;
    max += e;
}

}  // namespace kiv
