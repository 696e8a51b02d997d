/*
 * Projects a point of space onto the image with the projection set in view(), which it only reads.
 * The central projection divides by depth, the two oblique ones follow the view direction to the
 * image plane, and any other type turns the point by longitude and latitude and drops the depth. A
 * false result leaves the image untouched, so callers must test it first.
 */
#include "display/point_image.h"

#include <cmath>

#include "core/intersections.h"
#include "display/view_state.h"

namespace kiv {

namespace {

// The projection's own steps, step for step, so that the image is the same to
// the last bit; the routine that projects the model also sets its error code.
bool Central(const ViewState& v, const Vector3& p, Extended& x, Extended& y) {
    const Vector3& h = v.PrincipalPoint;
    const Vector3& c = v.ProjectionCentre;
    // Positive only for points on the principal point's side of the centre; the others have no
    // image.
    const Extended ahead = (h.x - c.x) * (p.x - c.x) + (h.y - c.y) * (p.y - c.y) + (h.z - c.z) * (p.z - c.z);
    if (ahead <= 0) return false;
    const Extended dx = p.x - h.x, dy = p.y - h.y, dz = p.z - h.z;
    const Extended u = dx * v.CosLongitude + dy * v.SinLongitude;
    const Extended w = -dx * v.SinLongitude + dy * v.CosLongitude;
    const Extended d = v.PrincipalDistance, d2 = v.PrincipalDistanceSquared;
    // den is d times the depth left between the point and the centre. With d = 10, a point 5
    // nearer the centre than the principal point and 2 to the side gets x = 100 * 2 / 50 = 4.
    const Extended den = (-u * v.CosLatitude - dz * v.SinLatitude) * d + d2;
    if (fabsl(den) <= Epsilon) return false;
    x = d2 * w / den;
    y = (-u * v.SinLatitude + dz * v.CosLatitude) * d2 / den;
    return true;
}

bool MeetImagePlane(const ViewState& v, const Vector3& p, Vector3& q) {
    const Plane plane{v.ImagePlaneNormal, v.ImagePlaneConstant};
    Extended t = 0;
    int32_t parallel = 1;
    LinePlaneIntersection(p, v.ViewDirection, plane, t, q, parallel);
    return parallel == 0;
}

// Rounding noise around zero, of either sign, becomes a plain 0.
Extended CleanZero(Extended value) { return fabsl(value) < Epsilon ? 0 : value; }

}  // namespace

bool PointImage(const Vector3& p, Vector2& image) {
    const ViewState& v = view();
    Extended x = 0, y = 0;
    Vector3 q;
    switch (v.ProjectionType) {
        case ProjectionCentral:
            if (!Central(v, p, x, y)) return false;
            break;
        case ProjectionFrontalOblique:
            if (!MeetImagePlane(v, p, q)) return true;
            x = q.y;
            y = q.z;
            break;
        case ProjectionHorizontalOblique:
            if (!MeetImagePlane(v, p, q)) return true;
            x = q.y * v.CosLongitude - q.x * v.SinLongitude;
            y = -q.y * v.SinLongitude - q.x * v.CosLongitude;
            break;
        default:
            // At longitude and latitude 0 this gives x = p.y and y = p.z, a view along the x axis.
            x = -v.SinLongitude * p.x + v.CosLongitude * p.y;
            y = -v.CosLongitude * v.SinLatitude * p.x - v.SinLongitude * v.SinLatitude * p.y
                + v.CosLatitude * p.z;
            break;
    }
    image.x = CleanZero(x);
    image.y = CleanZero(y);
    return true;
}

}  // namespace kiv
