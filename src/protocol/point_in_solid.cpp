#include "protocol/point_in_solid.h"

#include <cmath>
#include <vector>

#include "core/list.h"
#include "geometry/point_in_face.h"

namespace kiv {

namespace {

constexpr Extended OnPlaneTolerance = 1e-6L;
constexpr Extended ConvexTolerance = Epsilon / 100;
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

// A single face is a surface, not a solid with a box worth testing.
bool OutsideBox(const Objektdaten* solid, const Vector3& p) {
    if (solid->firstFace == solid->lastFace) return false;
    return p.x < solid->xMin - Epsilon || p.x > solid->xMax + Epsilon || p.y < solid->yMin - Epsilon ||
           p.y > solid->yMax + Epsilon || p.z < solid->zMin - Epsilon || p.z > solid->zMax + Epsilon;
}

// The side of every face plane, measured at the face's first corner; the
// normals of a convex solid point outwards.
int ConvexSide(const Objektdaten* solid, const Vector3& p) {
    bool onSomePlane = false;
    for (const FaceNode* face : Walk(solid->firstFace, solid->lastFace)) {
        const EdgeUseNode* first = face->firstEdgeUse;
        if (!HasPlane(face) || !first || !first->edge || !first->edge->startPoint) continue;
        const Extended v = VecDot(face->plane.normal, first->edge->startPoint->position - p) /
                           VecLength(face->plane.normal);
        if (std::fabs(v) < ConvexTolerance) onSomePlane = true;
        else if (v < 0) return -1;
    }
    return onSomePlane ? 0 : 1;
}

// Where the faces come from: a walk over all of them, or an index that offers
// only those near the point or along the ray.
struct EveryFace {
    static constexpr bool indexed = false;
    Objektdaten* solid;
    auto Near(const Vector3&) const { return Walk(solid->firstFace, solid->lastFace); }
    auto Along(const Vector3&, const Vector3&) const { return Walk(solid->firstFace, solid->lastFace); }
};

struct IndexedFaces {
    static constexpr bool indexed = true;
    const FaceBoxIndex& index;
    mutable std::vector<FaceNode*> found;
    const std::vector<FaceNode*>& Near(const Vector3& p) const {
        const Vector3 reach{OnPlaneTolerance, OnPlaneTolerance, OnPlaneTolerance};
        index.FacesNear(p - reach, p + reach, found);
        return found;
    }
    const std::vector<FaceNode*>& Along(const Vector3& p, const Vector3& r) const {
        index.FacesAlongRay(p, r, found);
        return found;
    }
};

template <class Faces> bool OnSurface(const Faces& faces, const Vector3& point, Extended tolerance) {
    for (FaceNode* face : faces.Near(point))
        if (HasPlane(face) && std::fabs(SignedDistance(face, point)) < tolerance &&
            PointInFace(1, face, point) >= 0)
            return true;
    return false;
}

// Where the ray from the point along r meets the face's plane, as a multiple
// of r; false when the ray runs along the plane (and so off it).
bool PlaneHit(const FaceNode* face, const Vector3& point, const Vector3& r, Extended& s) {
    if (!HasPlane(face)) return false;
    const Extended along = VecDot(face->plane.normal, r) / VecLength(face->plane.normal);
    if (std::fabs(along) < 1e-12L) return false;
    s = -SignedDistance(face, point) / along;
    return true;
}

// The crossings in front of the point; -1 when the ray meets a face's boundary.
template <class Faces> int Crossings(const Faces& faces, const Vector3& point, const Vector3& r) {
    int crossings = 0;
    for (FaceNode* face : faces.Along(point, r)) {
        Extended s = 0;
        if (!PlaneHit(face, point, r, s) || s <= 0) continue;
        const Vector3 hit{point.x + s * r.x, point.y + s * r.y, point.z + s * r.z};
        const int inFace = PointInFace(1, face, hit);
        if (inFace == 0) return -1;
        if (inFace == 1) ++crossings;
    }
    return crossings;
}

template <class Faces>
Extended NextFace(const Faces& faces, const Vector3& point, const Vector3& r, const FaceNode* own) {
    Extended nearest = 0;
    for (FaceNode* face : faces.Along(point, r)) {
        Extended s = 0;
        if (face == own || !PlaneHit(face, point, r, s)) continue;
        if (s <= OnPlaneTolerance || (nearest > 0 && s >= nearest)) continue;
        if (PointInFace(1, face, point + s * r) >= 0) nearest = s;
    }
    return nearest;
}

template <class Faces> int Classify(Objektdaten* solid, const Vector3& point, const Faces& faces) {
    if (!solid || !solid->firstFace) return -2;
    if (OutsideBox(solid, point)) return -1;
    // The plane-side test of a convex solid walks every face; with an index the
    // rays answer the same, within the convex test's tolerance of the surface.
    if (solid->convex && !Faces::indexed) return ConvexSide(solid, point);
    if (OnSurface(faces, point, solid->convex ? ConvexTolerance : OnPlaneTolerance)) return 0;
    for (int k = 0; k < RayCount; ++k) {
        const int crossings = Crossings(faces, point, RayDirection(k));
        if (crossings >= 0) return (crossings % 2 == 1) ? 1 : -1;
    }
    return -2;
}

}  // namespace

int PointInSolid(Objektdaten* solid, const Vector3& point) {
    return Classify(solid, point, EveryFace{solid});
}

int PointInSolid(Objektdaten* solid, const Vector3& point, const FaceBoxIndex& faces) {
    if (faces.empty()) return PointInSolid(solid, point);
    return Classify(solid, point, IndexedFaces{faces, {}});
}

Extended DistanceToNextFace(Objektdaten* solid, const Vector3& point, const Vector3& direction, const FaceNode* own,
                            const FaceBoxIndex& faces) {
    if (!solid || !solid->firstFace) return 0;
    if (faces.empty()) return NextFace(EveryFace{solid}, point, direction, own);
    return NextFace(IndexedFaces{faces, {}}, point, direction, own);
}

}  // namespace kiv
