#include "protocol/inner_point.h"

#include <cmath>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

namespace {

void EdgeRange(const Objektdaten* object, EdgeNode*& first, EdgeNode*& last) {
    first = object ? object->firstEdge : model().EdgeListHead;
    last = object ? object->lastEdge : model().EdgeListTail;
}

Vector3 Midpoint(const Vector3& a, const Vector3& b) {
    Vector3 m;
    VecLinComb(a, b, m, 0.5L, 0.5L);
    return m;
}

Vector3 EdgeMidpoint(const EdgeNode* edge) {
    return Midpoint(edge->startPoint->position, edge->endPoint->position);
}

bool FaceUsesEdge(const FaceNode* face, const EdgeNode* edge) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->edge == edge) return true;
    return false;
}

bool ShareFace(const EdgeNode* a, const EdgeNode* b) {
    for (const FaceNode* f : {a->face1, a->face2})
        if (f && (f == b->face1 || f == b->face2)) return true;
    return false;
}

// Skew lines, or parallel ones of edges that do not bound one face.
bool CandidatePair(const EdgeNode* a, const EdgeNode* b) {
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 0;
    LineLineIntersection(a->startPoint->position, a->endPoint->position, b->startPoint->position,
                         b->endPoint->position, s, t, x, flag);
    return flag == 2 || (flag == 1 && !ShareFace(a, b));
}

// -1, 0 or 1: the side of the face's plane on which the point lies.
int32_t SideOfPlane(const Vector3& point, const Vector3& unitNormal, const Plane& plane) {
    Extended t = 0;
    Vector3 x;
    int32_t parallel = 0;
    LinePlaneIntersection(point, unitNormal, plane, t, x, parallel);
    if (parallel != 0 || fabsl(t) < ZeroEpsilon) return 0;
    return SignOf(t);
}

bool AllPointsOnOneSide(const FaceNode* face, PointNode* first, PointNode* last) {
    const Extended length = VecLength(face->plane.normal);
    if (!(length >= ZeroEpsilon)) return true;  // no direction to test against
    Vector3 n;
    VecScale(face->plane.normal, n, 1 / length);
    int32_t side = 0;
    for (const PointNode* p : Walk(first, last)) {
        const int32_t s = SideOfPlane(p->position, n, face->plane);
        if (s == 0) continue;
        if (side == 0) side = s;
        else if (s != side) return false;
    }
    return true;
}

}  // namespace

void EstimateInnerPoint(const Objektdaten* object, Vector3& point) {
    point = Vector3{};
    EdgeNode *first = nullptr, *last = nullptr;
    EdgeRange(object, first, last);
    if (!first || first == last) return;
    const FaceNode* f1 = first->face1;
    const FaceNode* f2 = first->face2;
    if (!f1 || !f2) return;
    const Vector3 m0 = EdgeMidpoint(first);
    for (EdgeNode* e : Walk(first->next, last)) {
        if (FaceUsesEdge(f1, e) || FaceUsesEdge(f2, e)) continue;
        point = Midpoint(m0, EdgeMidpoint(e));
        return;
    }
}

void ComputeInnerPoint(const Objektdaten* object, Vector3& point) {
    point = Vector3{};
    EdgeNode *first = nullptr, *last = nullptr;
    EdgeRange(object, first, last);
    if (!first || first == last) return;
    Extended best = 0;
    for (EdgeNode* a = first; a && a != last; a = a->next) {
        const Vector3 ma = EdgeMidpoint(a);
        for (EdgeNode* b : Walk(a->next, last)) {
            if (!CandidatePair(a, b)) continue;
            const Vector3 mb = EdgeMidpoint(b);
            const Extended d = PointDistance(ma, mb);
            if (d > best) {
                best = d;
                point = Midpoint(ma, mb);
            }
        }
    }
}

bool IsConvex(const Objektdaten* object) {
    ModelState& m = model();
    FaceNode* firstFace = object ? object->firstFace : m.FaceListHead;
    FaceNode* lastFace = object ? object->lastFace : m.FaceListTail;
    PointNode* firstPoint = object ? object->firstPoint : m.PointListHead;
    PointNode* lastPoint = object ? object->lastPoint : m.PointListTail;
    if (!firstFace || !firstPoint) return true;
    for (const FaceNode* face : Walk(firstFace, lastFace))
        if (!AllPointsOnOneSide(face, firstPoint, lastPoint)) return false;
    return true;
}

}  // namespace kiv
