#include "kernel/boolean_contacts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/pointer_table.h"
#include "geometry/point_in_face.h"
#include "kernel/boolean_operand_backup.h"
#include "kernel/boolean_run.h"

namespace kiv {

namespace {

// A contact closer than this is left as it is: moving it would only stir the
// last digits of a touch that every step already sees.
constexpr Extended AlreadyTouching = Epsilon * Epsilon;

// How far a settled face may bend beyond what it did: well within the
// engine's own tolerance at the run's scale.
constexpr Extended AllowedBend = Epsilon / 4;

// A face's plane with a unit normal.
struct UnitPlane {
    const FaceNode* face;
    Vector3 normal;
    Extended d;
    Extended Off(const Vector3& p) const { return VecDot(normal, p) - d; }
};

bool UnitPlaneOf(const FaceNode* face, UnitPlane& out) {
    const Extended length = VecLength(face->plane.normal);
    if (length == 0) return false;
    out = {face, (1 / length) * face->plane.normal, face->plane.d / length};
    return true;
}

Extended DistanceToSegment(const Vector3& x, const Vector3& a, const Vector3& b) {
    const Vector3 k = b - a;
    const Extended lengthSquared = VecDot(k, k);
    const Extended t = lengthSquared == 0 ? 0 : std::clamp(VecDot(x - a, k) / lengthSquared, Extended{0}, Extended{1});
    return VecLength(x - (a + t * k));
}

// The distance from x to the face as a region of its plane.
Extended DistanceToFace(const Vector3& x, FaceNode* face, const UnitPlane& plane) {
    const Extended off = plane.Off(x);
    if (PointInFace(1, face, x - off * plane.normal) == 1) return std::fabs(off);
    Extended nearest = INFINITY;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary)
            nearest = std::min(nearest, DistanceToSegment(x, use->edge->startPoint->position,
                                                          use->edge->endPoint->position));
    return nearest;
}

// The point nearest to x on every plane; false when they do not meet near x.
bool OnEveryPlane(const Vector3& x, const std::vector<UnitPlane>& planes, Vector3& at) {
    // The normals made orthonormal, each plane's condition solved in turn.
    std::vector<Vector3> basis;
    std::vector<Extended> shift;
    for (const UnitPlane& plane : planes) {
        Vector3 u = plane.normal;
        for (const Vector3& b : basis) u = u - VecDot(u, b) * b;
        const Extended length = VecLength(u);
        Extended rest = plane.d - VecDot(plane.normal, x);
        for (size_t j = 0; j < basis.size(); ++j) rest -= shift[j] * VecDot(plane.normal, basis[j]);
        if (length < 1e-6L) {
            // Parallel to the ones before: it must agree with them.
            if (std::fabs(rest) > AlreadyTouching) return false;
            continue;
        }
        basis.push_back((1 / length) * u);
        shift.push_back(rest / length);
    }
    at = x;
    for (size_t j = 0; j < basis.size(); ++j) at = at + shift[j] * basis[j];
    return true;
}

struct Settling {
    BooleanRun& run;
    size_t own, other;
    Extended tolerance;
    std::vector<PointNode*> corners;
    PointerTable<PointNode, size_t> index;
    std::vector<std::vector<UnitPlane>> rests;  // per corner: the planes it comes to rest on

    void AddRest(size_t corner, const UnitPlane& plane) {
        for (const UnitPlane& p : rests[corner])
            if (p.face == plane.face) return;
        rests[corner].push_back(plane);
    }
};

bool BoxMeetsObject(const Vector3& low, const Vector3& high, const Objektdaten* o, Extended margin) {
    return low.x <= o->xMax + margin && high.x >= o->xMin - margin && low.y <= o->yMax + margin &&
           high.y >= o->yMin - margin && low.z <= o->zMax + margin && high.z >= o->zMin - margin;
}

// The faces of the other operand the corner is near but not on.
void FindRests(Settling& s) {
    const Objektdaten* surface = s.run.operands[s.other];
    const Vector3 reach{s.tolerance, s.tolerance, s.tolerance};
    std::vector<FaceNode*> near;
    for (size_t k = 0; k < s.corners.size(); ++k) {
        const Vector3& x = s.corners[k]->position;
        if (!BoxMeetsObject(x, x, surface, s.tolerance)) continue;
        s.run.faces[s.other].FacesNear(x - reach, x + reach, near);
        std::vector<UnitPlane> found;
        Extended nearest = INFINITY;
        for (FaceNode* face : near) {
            UnitPlane plane;
            if (!UnitPlaneOf(face, plane) || std::fabs(plane.Off(x)) >= s.tolerance) continue;
            const Extended distance = DistanceToFace(x, face, plane);
            if (distance >= s.tolerance) continue;
            nearest = std::min(nearest, distance);
            found.push_back(plane);
        }
        if (nearest > AlreadyTouching) s.rests[k] = std::move(found);
    }
}

// Where two segments come closest, as shares of each; false when they run
// parallel.
bool ClosestApproach(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, Extended& along,
                     Extended& across) {
    const Vector3 u = b - a, v = d - c, w = a - c;
    const Extended uu = VecDot(u, u), uv = VecDot(u, v), vv = VecDot(v, v), uw = VecDot(u, w), vw = VecDot(v, w);
    const Extended det = uu * vv - uv * uv;
    if (!(det > 1e-12L * uu * vv)) return false;
    along = (uv * vw - vv * uw) / det;
    across = (uu * vw - uv * uw) / det;
    return true;
}

bool Inside(Extended share) { return share > 0 && share < 1; }

// An edge of the operand that passes within the tolerance of an edge of the
// other, neither at its ends: its corners come to rest on the plane through
// the other's edge along its own, where the two meet.
void FindEdgeCrossings(const Settling& s, std::vector<std::pair<PointNode*, UnitPlane>>& found) {
    const Objektdaten* surface = s.run.operands[s.other];
    const Vector3 reach{s.tolerance, s.tolerance, s.tolerance};
    std::vector<FaceNode*> near;
    for (const EdgeNode* e : Walk(s.run.operands[s.own]->firstEdge, s.run.operands[s.own]->lastEdge)) {
        const Vector3 &a = e->startPoint->position, &b = e->endPoint->position;
        const Vector3 low{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
        const Vector3 high{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
        if (!BoxMeetsObject(low, high, surface, s.tolerance)) continue;
        s.run.faces[s.other].FacesNear(low - reach, high + reach, near);
        for (FaceNode* face : near) {
            UnitPlane plane;
            if (!UnitPlaneOf(face, plane)) continue;
            // An edge that keeps off the face's plane keeps off its edges.
            const Extended offA = plane.Off(a), offB = plane.Off(b);
            if (std::min(offA, offB) >= s.tolerance || std::max(offA, offB) <= -s.tolerance) continue;
            for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
                if (use->orientation != UseBoundary) continue;
                const Vector3 &c = use->edge->startPoint->position, &d = use->edge->endPoint->position;
                Extended along = 0, across = 0;
                if (!ClosestApproach(a, b, c, d, along, across) || !Inside(along) || !Inside(across)) continue;
                const Extended gap = VecLength((a + along * (b - a)) - (c + across * (d - c)));
                if (gap <= AlreadyTouching || gap >= s.tolerance) continue;
                const Vector3 normal = Cross(b - a, d - c);
                const Vector3 unit = (1 / VecLength(normal)) * normal;
                const UnitPlane meeting{face, unit, VecDot(unit, c)};
                found.push_back({e->startPoint, meeting});
                found.push_back({e->endPoint, meeting});
            }
        }
    }
}

bool Parallel(const Vector3& a, const Vector3& b) { return VecLength(Cross(a, b)) < 1e-6L; }

// A face of the operand that lies nearly flush on a face of the other comes
// to rest on it with every corner, not just those near the other's box.
void SpreadOverFlushFaces(Settling& s) {
    const Objektdaten* o = s.run.operands[s.own];
    for (FaceNode* face : Walk(o->firstFace, o->lastFace)) {
        UnitPlane own;
        if (!UnitPlaneOf(face, own)) continue;
        std::vector<size_t> at;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            for (PointNode* p : {use->edge->startPoint, use->edge->endPoint})
                if (const size_t* k = s.index.Find(p)) at.push_back(*k);
        std::vector<UnitPlane> flush;
        for (const size_t k : at)
            for (const UnitPlane& rest : s.rests[k])
                if (Parallel(rest.normal, own.normal) &&
                    std::all_of(at.begin(), at.end(), [&](size_t j) {
                        return std::fabs(rest.Off(s.corners[j]->position)) < s.tolerance;
                    }))
                    flush.push_back(rest);
        for (const UnitPlane& rest : flush)
            for (const size_t k : at) s.AddRest(k, rest);
    }
}

// The plane keeps its normal and lies midway between the face's corners; the
// spread of the corners across it, before and after.
void RefitPlane(FaceNode* face, Extended& spreadBefore, Extended& spreadAfter,
                const PointerTable<PointNode, Vector3>& before) {
    const Extended length = VecLength(face->plane.normal);
    Extended low = INFINITY, high = -INFINITY, lowBefore = INFINITY, highBefore = -INFINITY;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint}) {
            const Extended level = VecDot(face->plane.normal, p->position);
            low = std::min(low, level);
            high = std::max(high, level);
            const Vector3* was = before.Find(p);
            const Extended levelBefore = VecDot(face->plane.normal, was ? *was : p->position);
            lowBefore = std::min(lowBefore, levelBefore);
            highBefore = std::max(highBefore, levelBefore);
        }
    if (low > high || length == 0) return;
    face->plane.d = (low + high) / 2;
    spreadBefore = (highBefore - lowBefore) / length;
    spreadAfter = (high - low) / length;
}

// Moves the corners; false, with everything as it was, when a face would bend.
bool Apply(Settling& s, const std::vector<Vector3>& targets, const std::vector<bool>& moving) {
    Objektdaten* o = s.run.operands[s.own];
    PointerTable<PointNode, Vector3> before;  // where each moved corner was
    std::vector<std::pair<FaceNode*, Plane>> planesBefore;
    for (size_t k = 0; k < s.corners.size(); ++k)
        if (moving[k]) {
            before[s.corners[k]] = s.corners[k]->position;
            s.corners[k]->position = targets[k];
        }
    bool bent = false;
    for (FaceNode* face : Walk(o->firstFace, o->lastFace)) {
        bool touched = false;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            touched = touched || before.Contains(use->edge->startPoint) || before.Contains(use->edge->endPoint);
        if (!touched) continue;
        planesBefore.push_back({face, face->plane});
        Extended spreadBefore = 0, spreadAfter = 0;
        RefitPlane(face, spreadBefore, spreadAfter, before);
        if (spreadAfter > spreadBefore + 2 * AllowedBend) bent = true;
    }
    if (!bent) return true;
    for (size_t k = 0; k < s.corners.size(); ++k)
        if (moving[k]) s.corners[k]->position = *before.Find(s.corners[k]);
    for (const auto& [face, was] : planesBefore) face->plane = was;
    return false;
}

// The move every corner shares, when they move alike.
bool CommonMove(const Settling& s, const std::vector<Vector3>& targets, const std::vector<bool>& moving,
                Vector3& common) {
    bool first = true;
    for (size_t k = 0; k < s.corners.size(); ++k) {
        if (!moving[k]) continue;
        const Vector3 move = targets[k] - s.corners[k]->position;
        if (first) common = move, first = false;
        else if (VecLength(move - common) > AllowedBend) return false;
    }
    return !first;
}

// True when a corner moved.
bool SettleOperand(BooleanRun& run, size_t own, Extended tolerance, OperandBackup* unsettled) {
    Settling s{run, own, 1 - own, tolerance, {}, {}, {}};
    Objektdaten* o = run.operands[own];
    for (PointNode* p : Walk(o->firstPoint, o->lastPoint)) s.corners.push_back(p);
    s.rests.assign(s.corners.size(), {});
    FindRests(s);
    std::vector<std::pair<PointNode*, UnitPlane>> crossings;
    FindEdgeCrossings(s, crossings);
    if (crossings.empty() && std::all_of(s.rests.begin(), s.rests.end(), [](const auto& r) { return r.empty(); }))
        return false;
    for (size_t k = 0; k < s.corners.size(); ++k) s.index[s.corners[k]] = k;
    for (const auto& [corner, plane] : crossings) s.AddRest(s.index[corner], plane);
    SpreadOverFlushFaces(s);
    std::vector<Vector3> targets(s.corners.size());
    std::vector<bool> moving(s.corners.size(), false);
    bool any = false;
    for (size_t k = 0; k < s.corners.size(); ++k) {
        if (s.rests[k].empty()) continue;
        const Vector3& x = s.corners[k]->position;
        if (!OnEveryPlane(x, s.rests[k], targets[k])) continue;
        const Extended distance = VecLength(targets[k] - x);
        // Each plane lies within the tolerance, so where three meet lies within √3 of it.
        if (distance <= AlreadyTouching || distance >= std::sqrt(Extended{3}) * tolerance) continue;
        moving[k] = any = true;
    }
    if (!any) return false;
    if (unsettled && !unsettled->Taken()) unsettled->Take();
    if (Apply(s, targets, moving)) return true;
    Vector3 common;
    if (!CommonMove(s, targets, moving, common)) return false;
    for (size_t k = 0; k < s.corners.size(); ++k) {
        targets[k] = s.corners[k]->position + common;
        moving[k] = true;
    }
    return Apply(s, targets, moving);
}

}  // namespace

void SettleContacts(BooleanRun& run, Extended tolerance, OperandBackup* unsettled) {
    if (run.operands.size() != 2) return;
    bool settled = false;
    for (size_t own : {size_t{0}, size_t{1}}) {
        const size_t other = 1 - own;
        Objektdaten* o = run.operands[own];
        if (!run.operands[other]->firstFace || ObjectBoxesApart(o, run.operands[other], tolerance)) continue;
        if (!SettleOperand(run, own, tolerance, unsettled)) continue;
        settled = true;
        UpdateObjectBounds(o);
        run.IndexFaces(own);
    }
    // Nothing moved after all: a refused run would only be made again alike.
    if (!settled && unsettled) unsettled->Discard();
}

}  // namespace kiv
