/*
 * Converts between a direction, its longitude and latitude, and the signed angles that the images
 * of the x and y axes make with the image of the z axis. The way to axis angles tries closed
 * formulas first, then projects the three unit points onto the image plane held in view(), so that
 * plane must already fit the angles passed in. The way back is trigonometry alone and reads no
 * shared state. Both conversions of axis angles write their results only once everything has
 * succeeded.
 */
#include "display/view_angles.h"

#include <cmath>

#include "core/intersections.h"
#include "display/view_state.h"

namespace kiv {

namespace {

Extended TanDeg(Extended degrees) { return tanl(degrees * DegToRad); }

// T(a, b) = arctan(sqrt(tan a / tan b)); false outside its domain.
bool AxisRatioAngle(Extended a, Extended b, Extended& result) {
    const Extended tb = TanDeg(b);
    if (tb == 0) return false;
    const Extended q = TanDeg(a) / tb;
    // Written as negated comparisons so that a NaN fails too. Tangents of opposite sign give a
    // negative quotient, which has no real root.
    if (!(q >= 0) || !std::isfinite(q)) return false;
    result = atanl(sqrtl(q)) * RadToDeg;
    return true;
}

// S(a, b) = arcsin(sqrt(tan a · tan b)); false outside its domain.
bool AxisProductAngle(Extended a, Extended b, Extended& result) {
    const Extended q = TanDeg(a) * TanDeg(b);
    // For a = b = 30 the product is 1/3 and the result about 35.26 degrees; above 1 the arcsine
    // does not exist.
    if (!(q >= 0) || !(q <= 1)) return false;
    result = asinl(sqrtl(q)) * RadToDeg;
    return true;
}

// The image of the point on the image plane, moved along the view direction.
bool AxisImage(const Vector3& point, Vector3& image) {
    const ViewState& v = view();
    Extended t = 0;
    int32_t parallel = 1;
    LinePlaneIntersection(point, v.ViewDirection, Plane{v.ImagePlaneNormal, v.ImagePlaneConstant}, t, image,
                          parallel);
    return parallel == 0;
}

// The angle in degrees between the two images; false when one is a point.
bool AngleBetweenImages(const Vector3& a, const Vector3& b, Extended& angle) {
    const Extended la = VecLength(a), lb = VecLength(b);
    // Checked before the division below, which a zero length would spoil.
    if (la < Epsilon || lb < Epsilon) return false;
    angle = AngleFromCosine(2, VecDot(a, b) / (la * lb)) * RadToDeg;
    return true;
}

// Views straight up or down, or with L = 0, where the angles follow without projecting: B = 90 and
// L = 30 give 150 and -120. The comparisons are exact, and L = 0 with B = 0 matches no branch.
bool SpecialViewAxisAngles(Extended& zx, Extended& zy, Extended L, Extended B) {
    if (B == 90 && L > 0) {
        zx = 180 - L;
        zy = -90 - L;
    } else if (B == -90 && L > 0) {
        zx = L;
        zy = L - 90;
    } else if (B == 90 && L < 0) {
        zx = -180 - L;
        zy = -90 - L;
    } else if (B == -90 && L < 0) {
        zx = L;
        zy = L - 90;
    } else if (L == 0 && B > 0) {
        zx = 180;
        zy = -90;
    } else if (L == 0 && B < 0) {
        zx = 0;
        zy = -90;
    } else {
        return false;
    }
    return true;
}

}  // namespace

void DirectionToViewAngles(const Vector3& v, Extended& longitude, Extended& latitude) {
    const Extended h = sqrtl(v.x * v.x + v.y * v.y);
    if (h == 0) {
        longitude = 0;
        latitude = v.z > 0 ? 90 : -90;
        return;
    }
    latitude = atanl(v.z / h) * RadToDeg;
    if (v.x == 0) {
        longitude = v.y >= 0 ? 90 : -90;
        return;
    }
    // The arctangent covers one quadrant only; the signs of x and y place it: (-1, 1) gives 180 -
    // 45 = 135, (-1, -1) gives -135.
    const Extended l0 = atanl(fabsl(v.y / v.x)) * RadToDeg;
    if (v.x > 0) longitude = v.y >= 0 ? l0 : -l0;
    else longitude = v.y >= 0 ? 180 - l0 : l0 - 180;
}

void ViewAnglesToAxisAngles(Extended& angleZX, Extended& angleZY, Extended longitude, Extended latitude) {
    if (SpecialViewAxisAngles(angleZX, angleZY, longitude, latitude)) return;
    // The x (or y) axis of a view with B = 0 may run along the view: no angle.
    if (latitude == 0) return;
    Vector3 xImage, yImage, zImage;
    if (!AxisImage({1, 0, 0}, xImage) || !AxisImage({0, 1, 0}, yImage) || !AxisImage({0, 0, 1}, zImage)) return;
    Extended zx = 0, zy = 0;
    if (!AngleBetweenImages(zImage, xImage, zx) || !AngleBetweenImages(zImage, yImage, zy)) return;
    Plane upright;
    int32_t failed = 1;
    // This plane holds the z axis and its image, so the side on which an axis image lies gives the
    // sign of its angle. The side test is reversed for a negative latitude, read from view() and
    // not from the parameter.
    PlaneThroughPoints({0, 0, 0}, {0, 0, 1}, zImage, upright, failed);
    if (failed == 0) {
        const Extended w = view().ViewLatitude >= 0 ? 1 : -1;
        if (w * PointPlaneDistance(xImage, upright) < 0) zx = -zx;
        if (w * PointPlaneDistance(yImage, upright) < 0) zy = -zy;
    }
    angleZX = zx;
    angleZY = zy;
}

bool AxisAnglesToViewAngles(Extended& longitude, Extended& latitude, Extended zx, Extended zy) {
    const Extended sign = zx * zy;
    if (sign == 0) return false;
    Extended c = 0, e = 0, T = 0, S = 0;
    Extended L = 0, B = 0;
    // Angles of opposite sign: 120 and -120 give c = e = 30, so T = 45 and S = 35.26, the
    // isometric view with L = 45, B = 35.26. The mirrored pair -120 and 120 gives L = -135, B =
    // -35.26.
    if (sign < 0) {
        if (zx > 0) {
            c = -zy - 90;
            e = zx - 90;
        } else {
            c = zy - 90;
            e = -90 - zx;
        }
        if (!AxisRatioAngle(c, e, T) || !AxisProductAngle(e, c, S)) return false;
        L = T;
        B = (e < 0 && c < 0) ? -S : S;
        if (zx < 0) {
            L = -(180 - L);
            B = -zx >= 90 ? -fabsl(B) : fabsl(B);
        }
    } else if (zx > 0) {
        c = zy - 90;
        e = zx - 90;
        // One of the two is turned round so that an angle beyond 90 and one below it give tangents
        // of equal sign: 120 and 60 become e = 30, c = 30. Two angles beyond 90 leave opposite
        // signs, and the ratio test refuses them.
        if (zx > 90) c = 90 - zy;
        else e = 90 - zx;
        if (!AxisRatioAngle(c, e, T) || !AxisProductAngle(e, c, S)) return false;
        L = 180 - T;
        B = zx > 90 ? -S : S;
    } else {
        c = -zy - 90;
        e = -90 - zx;
        if (-zx > 90) c = zy + 90;
        else e = zx + 90;
        if (!AxisRatioAngle(c, e, T) || !AxisProductAngle(e, c, S)) return false;
        L = -T;
        B = -zx > 90 ? S : -S;
    }
    longitude = L;
    latitude = B;
    return true;
}

}  // namespace kiv
