#include "kernel/boolean_intersection_edges.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_face_boundaries.h"
#include "kernel/boolean_working_lists.h"
#include "kernel/coplanar_face_overlap.h"

namespace kiv {

namespace {

struct Hit {
    Extended key;
    Vector3 position;
};

// The hits of the first face's boundary edges with the other face's plane
// that do not lie outside the other face, keyed by signed distance along d
// from the first hit; a hit within Epsilon of an earlier one is dropped.
void CollectHits(FaceBoundaries& boundaries, FaceNode* first, FaceNode* other, const Vector3& d,
                 std::vector<Hit>& hits) {
    const Plane& plane = other->plane;
    for (const EdgeNode* edge : boundaries.Of(first).edges) {
        const Vector3& s = edge->startPoint->position;
        const Vector3 k = edge->endPoint->position - s;
        const Extended along = VecDot(k, plane.normal);
        const Extended length = VecLength(k);
        if (std::fabs(along) < ZeroEpsilon || length < ZeroEpsilon) continue;
        Extended t = (plane.d - VecDot(s, plane.normal)) / along;
        if (t * length < -Epsilon || (t - 1) * length > Epsilon) continue;
        t = std::clamp(t, Extended(0), Extended(1));
        const Vector3 x = s + t * k;
        if (boundaries.PointInFace(other, x) < 0) continue;
        Extended key = 0;
        if (!hits.empty()) {
            const Vector3 off = x - hits.front().position;
            key = VecDot(off, d) > 0 ? VecLength(off) : -VecLength(off);
        }
        const bool near = std::any_of(hits.begin(), hits.end(),
                                      [&](const Hit& h) { return std::fabs(h.key - key) < Epsilon; });
        if (!near) hits.push_back({key, x});
    }
}

PointNode* CopyPoint(const Vector3& position) {
    BooleanEngineState& e = booleanEngine();
    PointNode* p = NewNode<PointNode>();
    p->position = position;
    Append(p, e.SectionPointsHead, e.SectionPointsTail);
    return p;
}

void RecordSection(const Vector3& v, const Vector3& x) {
    BooleanEngineState& e = booleanEngine();
    EdgeNode* edge = NewNode<EdgeNode>();
    edge->startPoint = CopyPoint(v);
    edge->endPoint = CopyPoint(x);
    Append(edge, e.SectionEdgesHead, e.SectionEdgesTail);
}

void AddIntersectionEdge(BooleanRun& run, FaceNode* a, FaceNode* b, const Vector3& v, const Vector3& x) {
    ModelState& m = model();
    EdgeNode* edge = NewNode<EdgeNode>();
    edge->startPoint = run.points.FindOrCreate(v);
    edge->endPoint = run.points.FindOrCreate(x);
    edge->face1 = a;
    edge->face2 = b;
    Append(edge, m.EdgeListHead, m.EdgeListTail);
    ++m.EdgeCount;
    AppendEdgeUse(a, edge, UseIntersection);
    AppendEdgeUse(b, edge, UseIntersection);
    ++run.intersectionEdgeCount;
}

// Consecutive hits V, X in key order: the segment between them is recorded as
// a section and becomes an edge when its midpoint lies inside both faces.
void AddIntersectionSegments(BooleanRun& run, FaceBoundaries& boundaries, FaceNode* a, FaceNode* b,
                             const std::vector<Hit>& hits) {
    for (size_t k = 1; k < hits.size(); ++k) {
        const Vector3& v = hits[k - 1].position;
        const Vector3& x = hits[k].position;
        const Vector3 mid = Midpoint(v, x);
        const int inA = boundaries.PointInFace(a, mid);
        const int inB = boundaries.PointInFace(b, mid);
        RecordSection(v, x);
        if (inA == 1 && inB == 1) AddIntersectionEdge(run, a, b, v, x);
        else if (run.mode != BooleanAllIntersections && inA == 0 && inB == 0) run.flushContact = true;
    }
}

void AppendCoplanarPair(FaceNode* a, FaceNode* b) {
    BooleanWorkingLists& w = booleanLists();
    for (FaceNode* f : {a, b}) {
        FaceRefEntry* entry = NewNode<FaceRefEntry>();
        entry->face = f;
        Append(entry, w.CoplanarFacePairsHead, w.CoplanarFacePairsTail);
        ++w.CoplanarFacePairCount;
    }
}

// Faces that will face each other in the result and meet along an edge or at
// a corner only (solids standing edge to edge, a notch cut against a pocket's
// floor) are no pair: merged, the shared edge would be left with one use in a
// face that no longer closes. A difference turns the second operand's faces;
// there a sliver of common area thinner than the tolerance is still common,
// for the faces bound the same material.
bool OnlyTouchFromOutside(const FaceNode* a, const FaceNode* b, int32_t mode) {
    const Extended along = VecDot(a->plane.normal, b->plane.normal);
    if (mode == BooleanDifference) return along > 0 && !FacesShareArea(a, b, Epsilon * 1e-3L);
    return along < 0 && !FacesShareArea(a, b, Epsilon);
}

// Whether the face has corners farther than the point tolerance on both
// sides of the plane: faces nearly parallel but wide enough for that cross
// all the same, where a thinner wedge is a touch. Both ends of each edge:
// uses carry no direction.
bool CrossesPlane(const FaceNode* face, const Plane& plane, Extended tolerance) {
    bool above = false, below = false;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint}) {
            const Extended level = VecDot(plane.normal, p->position) - plane.d;
            above = above || level > tolerance;
            below = below || level < -tolerance;
            if (above && below) return true;
        }
    return false;
}

// Face A of operand i, in the box, against the faces of operand j whose boxes meet it.
void IntersectFaceWithOperand(BooleanRun& run, FaceBoundaries& boundaries, FaceNode* a, const BoundingBox& box,
                              size_t j, std::vector<FaceNode*>& near) {
    near.clear();
    run.faces[j].FacesNear({box.xMin, box.yMin, box.zMin}, {box.xMax, box.yMax, box.zMax}, near);
    for (FaceNode* b : near) {
        const Vector3 c = Cross(a->plane.normal, b->plane.normal);
        const Extended length = VecLength(c);
        if (length >= Epsilon) IntersectFacePair(run, boundaries, a, b, (1 / length) * c);
        else if (run.mode != BooleanAllIntersections && PlanesCoincide(false, a->plane, b->plane) &&
                 !OnlyTouchFromOutside(a, b, run.mode))
            AppendCoplanarPair(a, b);
        else if (length > 0 && CrossesPlane(a, b->plane, run.PointTolerance()) &&
                 CrossesPlane(b, a->plane, run.PointTolerance()))
            IntersectFacePair(run, boundaries, a, b, (1 / length) * c);
    }
}

}  // namespace

void IntersectFacePair(BooleanRun& run, FaceBoundaries& boundaries, FaceNode* a, FaceNode* b, const Vector3& d) {
    std::vector<Hit> hits;
    CollectHits(boundaries, a, b, d, hits);
    CollectHits(boundaries, b, a, d, hits);
    if (hits.size() < 2) return;
    std::sort(hits.begin(), hits.end(), [](const Hit& p, const Hit& q) { return p.key < q.key; });
    AddIntersectionSegments(run, boundaries, a, b, hits);
}

void ComputeIntersectionEdges(BooleanRun& run) {
    run.intersectionEdgeCount = 0;
    BooleanWorkingLists& w = booleanLists();
    FreeList(w.CoplanarFacePairsHead, w.CoplanarFacePairsTail);
    w.CoplanarFacePairCount = 0;
    const size_t n = run.operands.size();
    const size_t lastFirst = run.mode == BooleanAllIntersections ? n : std::min<size_t>(n, 1);
    std::vector<FaceNode*> near;
    // Only intersection uses come to the faces in this phase.
    FaceBoundaries boundaries;
    for (size_t i = 0; i < lastFirst; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            Objektdaten* oi = run.operands[i];
            if (!oi->firstFace || ObjectBoxesApart(oi, run.operands[j])) continue;
            const std::vector<BoundingBox>& bounds = run.faceBounds[i];
            size_t k = 0;
            for (FaceNode* a : Walk(oi->firstFace, oi->lastFace)) {
                if (run.EscapeRequested()) return;
                IntersectFaceWithOperand(run, boundaries, a, k < bounds.size() ? bounds[k] : GetFaceBounds(a), j,
                                         near);
                ++k;
            }
        }
}

}  // namespace kiv
