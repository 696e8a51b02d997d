#include "protocol/orient_faces.h"

#include <cmath>
#include <random>

#include "core/intersections.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "geometry/point_in_face.h"

namespace kiv {

namespace {

constexpr Extended OffFaceStep = 0.00001L;
// A ray that grazes a face boundary is drawn again; this many grazes in a row
// leave the point undecided instead of looping on.
constexpr int RayAttempts = 200;

enum SolidSide { Inside = 1, OnSurface = 0, Outside = -1, Undecided = -2 };

// The free width of the face along the line from m in the direction dir (a unit
// vector in the face's plane): the nearest boundary crossing or object point on
// that line. -1 when no boundary edge is crossed.
Extended FaceWidthAlongLine(const Objektdaten* object, FaceNode* face, const EdgeUseNode* skipped,
                            const Vector3& dir, const Vector3& m) {
    Extended width = 1e30L;
    int count = 0;
    Vector3 far;
    VecLinComb(m, dir, far, 1, 1);
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (use == skipped) continue;
        Extended s = 0, t = 0;
        Vector3 x;
        int32_t flag = 1;
        LineLineIntersection(use->edge->startPoint->position, use->edge->endPoint->position, m, far, s, t, x,
                             flag);
        if (flag != 0 || fabsl(t) <= Epsilon || s < 0 || s > 1) continue;
        width = std::min(width, fabsl(t));
        ++count;
    }
    if (count == 0) return -1;
    for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
        Vector3 foot;
        Extended distance = 0;
        if (PointLineFoot(p->position, m, far, foot, distance) == 0 && distance < Epsilon)
            width = std::min(width, PointDistance(m, foot));
    }
    return width;
}

}  // namespace

bool PointInsideFace(const Objektdaten* object, FaceNode* face, Vector3& point) {
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const Vector3& a = use->edge->startPoint->position;
        const Vector3& b = use->edge->endPoint->position;
        Vector3 m, along, across;
        VecLinComb(a, b, m, 0.5L, 0.5L);
        VecLinComb(b, a, along, 1, -1);
        VecCross(along, face->plane.normal, across);
        VecLinCombUnit(across, Vector3{}, across, 1, 0);
        const Extended width = FaceWidthAlongLine(object, face, use, across, m);
        if (width <= 0) continue;
        for (const Extended side : {0.5L, -0.5L}) {
            VecLinComb(m, across, point, 1, side * width);
            if (PointInFace(1, face, point) == 1) return true;
        }
        // Room too narrow to stand clear of the boundary: another edge may do.
    }
    return false;
}

namespace {

Vector3 RandomDirection(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Vector3 d;
    do {
        d = {3 * static_cast<Extended>(unit(random)), 3 * static_cast<Extended>(unit(random)),
             3 * static_cast<Extended>(unit(random))};
    } while (VecLength(d) < 0.1L);
    return d;
}

// One ray: the parity of the faces crossed in front of x, or OnSurface,
// Undecided, or 2 when the ray grazed a face boundary and must be drawn again.
int CastRay(const Objektdaten* object, const Vector3& x, const Vector3& dir) {
    int crossings = 0;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        Extended t = 0;
        Vector3 hit;
        int32_t parallel = 1;
        LinePlaneIntersection(x, dir, face->plane, t, hit, parallel);
        if (parallel != 0) return Undecided;
        if (t < 0) continue;
        const int inFace = PointInFace(1, face, hit);
        if (t == 0) {
            if (inFace >= 0) return OnSurface;
        } else if (inFace == 0) {
            return 2;
        } else if (inFace == 1) {
            ++crossings;
        }
    }
    return crossings % 2 == 1 ? Inside : Outside;
}

// The ray-parity test for a solid that is not convex. No bounding-box shortcut:
// the box is stale while a transformation is being applied.
int SideOfSolid(const Objektdaten* object, const Vector3& x) {
    std::mt19937 random(20231);  // fixed, so that a run can be repeated
    for (int attempt = 0; attempt < RayAttempts; ++attempt) {
        const int side = CastRay(object, x, RandomDirection(random));
        if (side != 2) return side;
    }
    return Undecided;
}

bool Qualifies(const Objektdaten* object) { return object->visible && !object->convex && object->modelled; }

}  // namespace

void OrientFaceOutward(Objektdaten* object, FaceNode* face) {
    Vector3 n;
    VecLinCombUnit(face->plane.normal, Vector3{}, n, 1, 0);
    Vector3 inner;
    int side = Undecided;
    if (VecLength(n) > 0 && PointInsideFace(object, face, inner)) {
        Vector3 probe;
        VecLinComb(inner, n, probe, 1, OffFaceStep);
        side = SideOfSolid(object, probe);
    }
    if (side == Inside) {
        VecScale(face->plane.normal, face->plane.normal, -1);
        face->plane.d = -face->plane.d;
    } else if (side != Outside) {
        model().ErrorText = MessageText(233);
    }
}

void OrientFacesOutward(Objektdaten* object) {
    ModelState& m = model();
    Objektdaten* first = object ? object : m.ObjectListHead;
    Objektdaten* last = object ? object : m.ObjectListTail;
    for (Objektdaten* o : Walk(first, last)) {
        if (!Qualifies(o)) continue;
        for (FaceNode* face : Walk(o->firstFace, o->lastFace)) OrientFaceOutward(o, face);
    }
}

}  // namespace kiv
