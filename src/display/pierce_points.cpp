#include "display/pierce_points.h"

#include <cmath>

#include "display/projection.h"
#include "display/view_culling.h"
#include "geometry/point_in_face_image.h"

namespace kiv {

namespace {

// Ends nearer the plane than this touch it rather than pass through.
constexpr Extended PlaneTolerance = 1e-9L;

// The distance from the plane times the length of its normal.
Extended ScaledDistance(const Vector3& p, const Plane& plane) { return VecDot(p, plane.normal) - plane.d; }

// The image of the point and its parameter along the image from ia to ib; false
// when the point has no image.
bool ImageOf(const PiercePoint& pierce, const Vector2& ia, const Vector2& ib, Vector2& image, Extended& along) {
    if (!CentralProjectionActive()) {
        // A parallel projection keeps ratios along a line.
        along = pierce.along;
        image = {ia.x + along * (ib.x - ia.x), ia.y + along * (ib.y - ia.y)};
        return true;
    }
    if (!PointImage(pierce.point, image)) return false;
    const Extended ux = ib.x - ia.x, uy = ib.y - ia.y, length2 = ux * ux + uy * uy;
    if (length2 <= 0) return false;
    along = ((image.x - ia.x) * ux + (image.y - ia.y) * uy) / length2;
    return true;
}

}  // namespace

bool EdgePiercesFace(const Vector3& a, const Vector3& b, const Vector2& ia, const Vector2& ib, FaceNode* face,
                     PiercePoint& pierce) {
    const Plane& plane = face->plane;
    const Extended da = ScaledDistance(a, plane), db = ScaledDistance(b, plane);
    if ((da > 0) == (db > 0)) return false;
    const Extended tolerance2 = PlaneTolerance * PlaneTolerance * VecDot(plane.normal, plane.normal);
    if (!(da * da > tolerance2 && db * db > tolerance2)) return false;
    pierce.along = da / (da - db);
    pierce.point = {a.x + pierce.along * (b.x - a.x), a.y + pierce.along * (b.y - a.y),
                    a.z + pierce.along * (b.z - a.z)};
    if (!ImageOf(pierce, ia, ib, pierce.image, pierce.imageAlong)) return false;
    if (!(pierce.imageAlong > 0 && pierce.imageAlong < 1)) return false;
    const Vector2& p = pierce.image;
    if (p.x < face->imageMinX || p.x > face->imageMaxX || p.y < face->imageMinY || p.y > face->imageMaxY)
        return false;
    return PointInFaceImageBridged(face, p) == 1;
}

}  // namespace kiv
