#include "protocol/point_in_solid.h"

#include <cmath>

#include "core/list.h"
#include "geometry/point_in_face.h"

namespace kiv {

namespace {

constexpr Extended OnPlaneTolerance = 1e-6L;
constexpr int RayCount = 24;

// Directions spread over the sphere by the golden angle, none along an axis,
// so that the rays rarely run along the edges of axis-parallel solids.
Vector3 RayDirection(int k) {
    const Extended golden = 2.39996322972865332L;
    const Extended z = 1 - (2 * (k + 0.5L)) / RayCount;
    const Extended r = std::sqrt(1 - z * z);
    const Extended angle = golden * k + 0.3L;
    return {r * std::cos(angle), r * std::sin(angle), z};
}

bool HasPlane(const FaceNode* face) { return VecLength(face->plane.normal) > 0; }

Extended SignedDistance(const FaceNode* face, const Vector3& p) {
    return (VecDot(face->plane.normal, p) - face->plane.d) / VecLength(face->plane.normal);
}

bool OnSurface(Objektdaten* solid, const Vector3& point) {
    for (FaceNode* face : Walk(solid->firstFace, solid->lastFace))
        if (HasPlane(face) && std::fabs(SignedDistance(face, point)) < OnPlaneTolerance &&
            PointInFace(1, face, point) >= 0)
            return true;
    return false;
}

// The crossings in front of the point; -1 when the ray meets a face's boundary.
int Crossings(Objektdaten* solid, const Vector3& point, const Vector3& r) {
    int crossings = 0;
    for (FaceNode* face : Walk(solid->firstFace, solid->lastFace)) {
        if (!HasPlane(face)) continue;
        const Extended along = VecDot(face->plane.normal, r) / VecLength(face->plane.normal);
        if (std::fabs(along) < 1e-12L) continue;  // parallel, and the point is off the plane
        const Extended s = -SignedDistance(face, point) / along;
        if (s <= 0) continue;
        const Vector3 hit{point.x + s * r.x, point.y + s * r.y, point.z + s * r.z};
        const int inFace = PointInFace(1, face, hit);
        if (inFace == 0) return -1;
        if (inFace == 1) ++crossings;
    }
    return crossings;
}

}  // namespace

int PointInSolid(Objektdaten* solid, const Vector3& point) {
    if (!solid || !solid->firstFace) return -2;
    if (OnSurface(solid, point)) return 0;
    for (int k = 0; k < RayCount; ++k) {
        const int crossings = Crossings(solid, point, RayDirection(k));
        if (crossings >= 0) return (crossings % 2 == 1) ? 1 : -1;
    }
    return -2;
}

}  // namespace kiv
