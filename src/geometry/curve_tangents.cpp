#include "geometry/curve_tangents.h"

#include "core/circles.h"

namespace kiv {

namespace {

// The unit chord from P1 to P3; zero when they coincide.
bool ChordDirection(const Vector3& p1, const Vector3& p3, Extended& radius, Vector3& tangent) {
    radius = PointDistance(p1, p3);
    tangent = Vector3{};
    if (radius <= 0) return false;
    VecLinComb(p3, p1, tangent, 1 / radius, -1 / radius);
    return true;
}

}  // namespace

void TangentAtFirstOfThreePoints(const Vector3& p1, const Vector3& p2, const Vector3& p3, uint8_t& ok,
                                 Extended& radius, Vector3& tangent) {
    ok = 0;
    Plane plane;
    int32_t flat = 1;
    PlaneThroughPoints(p1, p2, p3, plane, flat);
    if (flat == 0) {
        Vector3 centre;
        Extended r = 0;
        int32_t noCircle = 1;
        CircleThroughThreePoints(plane, p1, p2, p3, centre, r, noCircle);
        if (noCircle != 0) {
            // Callers that read the tangent alone still get a direction along the curve.
            ChordDirection(p1, p3, radius, tangent);
            return;
        }
        Vector3 radial, along;
        VecLinComb(p1, centre, radial, 1, -1);
        VecCross(radial, plane.normal, along);
        const Extended length = VecLength(along);
        if (length > Epsilon) {
            VecScale(along, tangent, 1 / length);
            radius = r;
            ok = 1;
            return;
        }
    }
    ok = ChordDirection(p1, p3, radius, tangent) ? 1 : 0;
}

}  // namespace kiv
