#include "core/rotations.h"

#include "core/intersections.h"

#include <cmath>

namespace kiv {

namespace {

// Brings an angle in degrees into (-180, 180]. The remainder is taken at once, as a loop of
// subtractions would run for ages on a huge angle.
Extended NormalisedAngle(Extended angle) {
    if (angle >= 360 || angle < -360) angle = fmodl(angle, 360);
    if (angle > 180)
        angle -= 360;
    else if (angle <= -180)
        angle += 360;
    return angle;
}

// P' = 2·F - P.
Vector3 MirroredThrough(const Vector3& foot, const Vector3& p) {
    Vector3 m;
    VecLinComb(foot, p, m, 2, -1);
    return m;
}

}  // namespace

void RotatePointAboutAxis(const Vector3& a, const Vector3& b, Extended& x, Extended angle, Extended& y,
                          Extended& z, int32_t& flag) {
    flag = 1;
    Vector3 dir;
    VecLinComb(b, a, dir, 1, -1);
    if (VecLength(dir) < Epsilon) return;
    flag = 0;
    if (fabsl(angle) < Epsilon || !std::isfinite(angle)) return;
    angle = NormalisedAngle(angle);
    if (fabsl(angle) < Epsilon) return;
    const Vector3 p{x, y, z};
    Vector3 foot;
    Extended r = 0;
    if (PointLineFoot(p, a, b, foot, r) != 0 || r < Epsilon) return;
    Vector3 turned;
    if (fabsl(fabsl(angle) - 180) < Epsilon) {
        turned = MirroredThrough(foot, p);
    } else {
        Vector3 e1, e2;
        VecLinCombUnit(p, foot, e1, 1, -1);
        VecCross(dir, e1, e2);
        VecLinCombUnit(e2, Vector3{}, e2, 1, 0);
        const Extended theta = angle * DegToRad;
        VecLinComb(e1, e2, turned, r * cosl(theta), r * sinl(theta));
        VecLinComb(foot, turned, turned, 1, 1);
    }
    x = turned.x;
    y = turned.y;
    z = turned.z;
}

int32_t ReflectPointInPlane(const Plane& e, Extended& x, Extended& y, Extended& z) {
    const Vector3 p{x, y, z};
    Extended t = 0;
    Vector3 foot, across;
    int32_t parallel = 1;
    // Along the unit normal, so that a plane handed a short normal is still crossed.
    VecLinCombUnit(e.normal, Vector3{}, across, 1, 0);
    LinePlaneIntersection(p, across, e, t, foot, parallel);
    if (parallel != 0) return 1;
    const Vector3 m = MirroredThrough(foot, p);
    x = m.x;
    y = m.y;
    z = m.z;
    return 0;
}

int32_t ReflectPointInLine(const Vector3& p, const Vector3& a, const Vector3& b, Vector3& mirrored) {
    Vector3 foot;
    Extended distance = 0;
    if (PointLineFoot(p, a, b, foot, distance) != 0) return 1;
    mirrored = MirroredThrough(foot, p);
    return 0;
}

}  // namespace kiv
