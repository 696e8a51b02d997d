#include "kernel/boolean_contacts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/pointer_table.h"
#include "geometry/point_in_face.h"
#include "kernel/boolean_run.h"

namespace kiv {

namespace {

// A contact closer than this is left as it is: moving it would only stir the
// last digits of a touch that every step already sees.
constexpr Extended AlreadyTouching = Epsilon * Epsilon;

// Where a corner comes to rest: on a corner first, then on an edge, then on a
// face, each the nearest of its kind.
struct Rest {
    enum Kind { OnCorner, OnEdge, OnFace, Nowhere };
    Kind kind = Nowhere;
    Extended distance = 0;
    Vector3 at;

    void Offer(Kind k, Extended d, const Vector3& p) {
        if (k < kind || (k == kind && d < distance)) *this = {k, d, p};
    }
};

bool OutsideBox(const Vector3& p, const Objektdaten* o, Extended margin) {
    return p.x < o->xMin - margin || p.x > o->xMax + margin || p.y < o->yMin - margin || p.y > o->yMax + margin ||
           p.z < o->zMin - margin || p.z > o->zMax + margin;
}

void OfferEdge(Rest& rest, const Vector3& x, const Vector3& a, const Vector3& b, Extended tolerance) {
    for (const Vector3* corner : {&a, &b})
        if (const Extended d = VecLength(x - *corner); d < tolerance) rest.Offer(Rest::OnCorner, d, *corner);
    const Vector3 k = b - a;
    const Extended lengthSquared = VecDot(k, k);
    if (lengthSquared == 0) return;
    const Extended t = VecDot(x - a, k) / lengthSquared;
    if (t <= 0 || t >= 1) return;
    const Vector3 foot = a + t * k;
    if (const Extended d = VecLength(x - foot); d < tolerance) rest.Offer(Rest::OnEdge, d, foot);
}

void OfferFace(Rest& rest, const Vector3& x, FaceNode* face, Extended tolerance) {
    const Extended normalLength = VecLength(face->plane.normal);
    if (normalLength == 0) return;
    const Vector3 n = (1 / normalLength) * face->plane.normal;
    const Extended off = VecDot(n, x) - face->plane.d / normalLength;
    if (std::fabs(off) >= tolerance) return;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary)
            OfferEdge(rest, x, use->edge->startPoint->position, use->edge->endPoint->position, tolerance);
    const Vector3 foot = x - off * n;
    if (PointInFace(1, face, foot) == 1) rest.Offer(Rest::OnFace, std::fabs(off), foot);
}

// The corners of `own` moved onto the surface of `other`; the moved ones.
PointerTable<PointNode, bool> MoveCorners(BooleanRun& run, size_t own, size_t other, Extended tolerance) {
    PointerTable<PointNode, bool> moved;
    Objektdaten* o = run.operands[own];
    const Vector3 reach{tolerance, tolerance, tolerance};
    std::vector<FaceNode*> near;
    const Objektdaten* surface = run.operands[other];
    for (PointNode* p : Walk(o->firstPoint, o->lastPoint)) {
        if (OutsideBox(p->position, surface, tolerance)) continue;
        run.faces[other].FacesNear(p->position - reach, p->position + reach, near);
        Rest rest;
        for (FaceNode* face : near) OfferFace(rest, p->position, face, tolerance);
        if (rest.kind == Rest::Nowhere || rest.distance <= AlreadyTouching) continue;
        p->position = rest.at;
        moved[p] = true;
    }
    return moved;
}

// The plane keeps its normal and lies midway between the face's corners.
void RefitPlane(FaceNode* face) {
    Extended low = INFINITY, high = -INFINITY;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint}) {
            const Extended level = VecDot(face->plane.normal, p->position);
            low = std::min(low, level);
            high = std::max(high, level);
        }
    if (low <= high) face->plane.d = (low + high) / 2;
}

void RefitFacesAt(Objektdaten* o, const PointerTable<PointNode, bool>& moved) {
    for (FaceNode* face : Walk(o->firstFace, o->lastFace))
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            if (moved.Contains(use->edge->startPoint) || moved.Contains(use->edge->endPoint)) {
                RefitPlane(face);
                break;
            }
}

}  // namespace

void SettleContacts(BooleanRun& run, Extended tolerance) {
    if (run.operands.size() != 2) return;
    for (size_t own : {size_t{0}, size_t{1}}) {
        const size_t other = 1 - own;
        Objektdaten* o = run.operands[own];
        if (!run.operands[other]->firstFace || ObjectBoxesApart(o, run.operands[other], tolerance)) continue;
        const PointerTable<PointNode, bool> moved = MoveCorners(run, own, other, tolerance);
        if (moved.Empty()) continue;
        RefitFacesAt(o, moved);
        UpdateObjectBounds(o);
        run.IndexFaces(own);
    }
}

}  // namespace kiv
