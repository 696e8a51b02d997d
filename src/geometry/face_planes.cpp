#include "geometry/face_planes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/point_grid.h"
#include "geometry/point_in_face.h"
#include "geometry/solid_predicates.h"

namespace kiv {

namespace {

constexpr int32_t EscKey = 27;
constexpr Extended InwardStep = 0.001L;

bool HasEnds(const EdgeNode* edge) { return edge && edge->startPoint && edge->endPoint; }

bool SamePoint(const PointNode* a, const PointNode* b) {
    return a == b || (a && b && PointsEqual(a->position, b->position));
}

// A + 0.001·unit(C − A).
Vector3 StepTowards(const Vector3& a, const Vector3& c) {
    Vector3 step;
    VecLinCombUnit(c, a, step, 1, -1);
    return {a.x + InwardStep * step.x, a.y + InwardStep * step.y, a.z + InwardStep * step.z};
}

bool PlaneThrough(const PointNode* a, const PointNode* b, const PointNode* c, Plane& plane) {
    int32_t failed = 1;
    PlaneThroughPoints(a->position, b->position, c->position, plane, failed);
    return failed == 0;
}

// A corner within the tolerance of the line AB tilts the plane through it at
// will; while corners must be clear, such a corner is passed over.
bool ClearOfLine(const PointNode* c, const PointNode* a, const PointNode* b) {
    return PointLineDistance(c->position, a->position, b->position) >= Epsilon;
}

// The corners tried for a face's plane, with its point test made once for all of them.
class CornerTrial {
public:
    CornerTrial(FaceNode* face, const PointNode* a, const PointNode* b) : face_(face), a_(a), b_(b) {}

    void RequireClear(bool clear) { clear_ = clear; }

    // C must lie beside A on the face: the small step from A towards C does not
    // leave the face. Triangles need no test. The cheap tests go first.
    bool Try(const PointNode* c, Plane& plane) {
        if (SamePoint(c, a_) || SamePoint(c, b_)) return false;
        Plane through;
        if (!TryAnywhere(c, through)) return false;
        if (face_->edgeCount > 3) {
            if (!inFace_) inFace_.emplace(face_);
            if (inFace_->Outside(StepTowards(a_->position, c->position))) return false;
        }
        plane = through;
        return true;
    }

    // Without the point test.
    bool TryAnywhere(const PointNode* c, Plane& plane) const {
        return (!clear_ || ClearOfLine(c, a_, b_)) && PlaneThrough(a_, b_, c, plane);
    }

private:
    FaceNode* face_;
    const PointNode* a_;
    const PointNode* b_;
    bool clear_ = false;
    std::optional<FacePointTest> inFace_;
};

// The boundary uses of a face in list order, filed by the cells of their ends,
// so that each step of tracing the ring asks a few neighbours instead of
// walking the whole face.
class BoundaryUses {
public:
    explicit BoundaryUses(FaceNode* face) {
        std::vector<PointGrid::Entry> entries;
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            if (use->orientation != UseBoundary || !HasEnds(use->edge)) continue;
            const auto item = static_cast<uint32_t>(uses_.size());
            uses_.push_back(use);
            entries.push_back({CellOf(use->edge->startPoint->position), item});
            entries.push_back({CellOf(use->edge->endPoint->position), item});
        }
        grid_ = PointGrid(entries);
    }

    // The use after `current` at the point: the first other one in list order
    // whose edge ends there. Nil at a dead end.
    EdgeUseNode* NextUseAt(const EdgeUseNode* current, const PointNode* point) const {
        size_t best = uses_.size();
        grid_.ForEachNear(point->position, [&](uint32_t item) {
            const EdgeUseNode* use = uses_[item];
            if (item >= best || use == current || use->edge == current->edge) return;
            if (SamePoint(use->edge->startPoint, point) || SamePoint(use->edge->endPoint, point)) best = item;
        });
        return best < uses_.size() ? uses_[best] : nullptr;
    }

private:
    std::vector<EdgeUseNode*> uses_;
    PointGrid grid_;
};

PointNode* FarEnd(const EdgeNode* edge, const PointNode* point) {
    return SamePoint(edge->startPoint, point) ? edge->endPoint : edge->startPoint;
}

// Edge uses carry no direction, so the ring is traced through the shared points
// of its edges, starting along the first edge. The corners come in ring order;
// the first one that passes gives a normal that agrees with the tracing direction.
bool PlaneFromTracedCorner(FaceNode* face, PointNode* a, PointNode* b, const BoundaryUses& boundary,
                           CornerTrial& trial, Plane& plane) {
    const long uses = Length(face->firstEdgeUse, face->lastEdgeUse);
    const EdgeUseNode* current = face->firstEdgeUse;
    const PointNode* at = b;
    for (long step = 0; step < uses; ++step) {
        EdgeUseNode* next = boundary.NextUseAt(current, at);
        if (!next) return false;
        const PointNode* c = FarEnd(next->edge, at);
        if (SamePoint(c, a)) return false;  // round the ring
        if (trial.Try(c, plane)) return true;
        current = next;
        at = c;
    }
    return false;
}

// A ring that does not trace (a bridge, a gap) still offers its corners in list order.
bool PlaneFromListedCorner(FaceNode* face, PointNode* a, PointNode* b, CornerTrial& trial, Plane& plane) {
    if (face->firstEdgeUse == face->lastEdgeUse) return false;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse->next, face->lastEdgeUse)) {
        if (!HasEnds(use->edge)) continue;
        PointNode* c = use->edge->endPoint;
        if (SamePoint(c, a) || SamePoint(c, b)) c = use->edge->startPoint;
        if (trial.Try(c, plane)) return true;
    }
    return false;
}

bool PlaneFromAnyCorner(FaceNode* face, const CornerTrial& trial, Plane& plane) {
    for (EdgeUseNode* use : Walk(face->firstEdgeUse->next, face->lastEdgeUse)) {
        if (!HasEnds(use->edge)) continue;
        if (trial.TryAnywhere(use->edge->endPoint, plane) || trial.TryAnywhere(use->edge->startPoint, plane))
            return true;
    }
    return false;
}

// The first edge with a corner beside it, else with any corner. Only when no
// corner is clear of the first edge's line does one within the tolerance serve.
bool PlaneFromFirstEdge(FaceNode* face, Plane& plane) {
    const EdgeUseNode* first = face->firstEdgeUse;
    if (!first || !HasEnds(first->edge)) return false;
    PointNode* a = first->edge->startPoint;
    PointNode* b = first->edge->endPoint;
    const BoundaryUses boundary(face);
    CornerTrial trial(face, a, b);
    for (const bool clear : {true, false}) {
        trial.RequireClear(clear);
        if (PlaneFromTracedCorner(face, a, b, boundary, trial, plane) ||
            PlaneFromListedCorner(face, a, b, trial, plane) ||
            (first != face->lastEdgeUse && PlaneFromAnyCorner(face, trial, plane)))
            return true;
    }
    return false;
}

// The corners of the ring the first edge lies in, traced as for the plane;
// empty when the ring does not close.
std::vector<const PointNode*> FirstRing(const FaceNode* face, const BoundaryUses& boundary) {
    const EdgeUseNode* current = face->firstEdgeUse;
    const PointNode* start = current->edge->startPoint;
    std::vector<const PointNode*> ring{start};
    const PointNode* at = current->edge->endPoint;
    const long uses = Length(face->firstEdgeUse, face->lastEdgeUse);
    for (long step = 0; step < uses && !SamePoint(at, start); ++step) {
        ring.push_back(at);
        EdgeUseNode* next = boundary.NextUseAt(current, at);
        if (!next) return {};
        current = next;
        at = FarEnd(next->edge, at);
    }
    if (!SamePoint(at, start)) return {};
    return ring;
}

// Newell's plane of the ring, its normal on the side of `side`: every corner
// counts, measured from the first one so that far coordinates lose no digits.
bool RingPlane(const std::vector<const PointNode*>& ring, const Vector3& side, Plane& plane) {
    if (ring.size() < 3) return false;
    const Vector3& origin = ring.front()->position;
    Vector3 normal{0, 0, 0};
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        normal = normal + Cross(ring[i]->position - origin, ring[i + 1]->position - origin);
    const Extended length = VecLength(normal);
    if (!(length > 0)) return false;
    normal = (VecDot(normal, side) < 0 ? -1 / length : 1 / length) * normal;
    Extended d = 0;
    for (const PointNode* p : ring) d += VecDot(normal, p->position);
    plane = {normal, d / static_cast<Extended>(ring.size())};
    return true;
}

// A corner barely clear of the first edge's line, or a short first edge, tilts
// the plane through them so that far corners miss it by more than the
// tolerance; the ring's own plane then serves, on the same side.
void StraightenTiltedPlane(FaceNode* face, Plane& plane) {
    const Extended off = FacePlaneDeviation(face, plane);
    if (off <= Epsilon) return;
    Plane ring;
    if (RingPlane(FirstRing(face, BoundaryUses(face)), plane.normal, ring) && FacePlaneDeviation(face, ring) < off)
        plane = ring;
}

void Negate(Plane& plane) {
    plane.normal = {-plane.normal.x, -plane.normal.y, -plane.normal.z};
    plane.d = -plane.d;
}

// A convex object's inside point lies behind each face. Where it lies within
// the tolerance of the plane, the side is the corner farthest from it.
bool FacesAwayFromInside(const Objektdaten* object, const Plane& plane) {
    const Extended inside = PointPlaneDistance(object->insidePoint, plane);
    if (fabsl(inside) >= Epsilon) return inside < 0;
    Extended farthest = inside;
    for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
        const Extended off = PointPlaneDistance(p->position, plane);
        if (fabsl(off) > fabsl(farthest)) farthest = off;
    }
    return farthest < 0;
}

// False when a face had no plane.
bool ComputeObjectFacePlanes(Objektdaten* object) {
    FacePlaneState& state = facePlanes();
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        const Vector3 oldNormal = face->plane.normal;
        Plane plane;
        if (!PlaneFromFirstEdge(face, plane)) {
            state.PlaneFailureObject = object;
            return false;
        }
        StraightenTiltedPlane(face, plane);
        state.PlaneFailureObject = nullptr;
        if (object->convex) {
            if (!FacesAwayFromInside(object, plane)) Negate(plane);
        } else if (state.KeepFaceOrientation && VecDot(plane.normal, oldNormal) < 0) {
            Negate(plane);
        }
        face->plane = plane;
    }
    return true;
}

}  // namespace

FacePlaneState& facePlanes() {
    static FacePlaneState instance;
    return instance;
}

void ResetFacePlaneState() { facePlanes() = FacePlaneState{}; }

Status ComputeFacePlanes(Objektdaten* object) {
    ModelState& m = model();
    const Failure failed = Fail(Fault::Inconsistent, PlaneFailedMessage);
    if (m.LastKey == EscKey) return Done{};
    if (object) {
        if (object->visible != 0 && !ComputeObjectFacePlanes(object)) return failed;
        return Done{};
    }
    for (Objektdaten* each : Walk(m.ObjectListHead, m.ObjectListTail))
        if (each->visible != 0 && !ComputeObjectFacePlanes(each)) return failed;
    return Done{};
}

void PolygonPlaneFromInnerCorner(int mode, ListEnds<PointNode> chain, int32_t& failed, Plane& plane) {
    failed = 1;
    if (!chain.head || !chain.tail || chain.head == chain.tail || !chain.head->next) return;
    const PointNode* a = chain.head;
    const PointNode* b = chain.head->next;
    if (b == chain.tail) return;
    // As for faces: a corner within the tolerance of the line AB only when no other will do.
    for (const bool clear : {true, false})
        for (PointNode* c : Walk(b->next, chain.tail)) {
            if (PointsEqual(c->position, a->position) || PointsEqual(c->position, b->position)) continue;
            Plane through;
            if ((clear && !ClearOfLine(c, a, b)) || !PlaneThrough(a, b, c, through)) continue;
            const int inside = PointInPolygon(mode, chain, StepTowards(a->position, c->position));
            if (inside != 1 && !(inside == 0 && mode == 3)) continue;
            plane = through;
            failed = 0;
            return;
        }
}

}  // namespace kiv
