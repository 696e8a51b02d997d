#include "kernel/boolean_contact_rests.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/pointer_table.h"
#include "geometry/point_in_face.h"
#include "kernel/boolean_run.h"

namespace kiv {

namespace {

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

struct Search {
    const BooleanRun& run;
    size_t own, other;
    Extended tolerance;
    ContactRests& found;
    PointerTable<PointNode, size_t> index;
    // The corners and edges that come near some face's plane of the other.
    PointerTable<PointNode, bool> nearCorners;
    PointerTable<EdgeNode, bool> nearEdges;

    void AddRest(size_t corner, const UnitPlane& plane) {
        for (const UnitPlane& p : found.rests[corner])
            if (p.face == plane.face) return;
        found.rests[corner].push_back(plane);
    }
};

bool BoxMeetsObject(const Vector3& low, const Vector3& high, const Objektdaten* o, Extended margin) {
    return low.x <= o->xMax + margin && high.x >= o->xMin - margin && low.y <= o->yMax + margin &&
           high.y >= o->yMin - margin && low.z <= o->zMax + margin && high.z >= o->zMin - margin;
}

// The corners and edges of the face that come near the other face's plane.
// Twice the tolerance, so that rounding loses none that the searches take.
void MarkNearPlane(Search& s, const FaceNode* face, const FaceNode* other) {
    const Vector3& n = other->plane.normal;
    const Extended reach = 2 * s.tolerance * VecLength(n);
    // Asked for every face pair: the level is worked out here, not called for.
    const auto off = [&](const PointNode* p) {
        return n.x * p->position.x + n.y * p->position.y + n.z * p->position.z - other->plane.d;
    };
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const Extended offA = off(use->edge->startPoint), offB = off(use->edge->endPoint);
        if (std::fabs(offA) < reach) s.nearCorners.Insert(use->edge->startPoint, true);
        if (std::fabs(offB) < reach) s.nearCorners.Insert(use->edge->endPoint, true);
        if (std::min(offA, offB) < reach && std::max(offA, offB) > -reach) s.nearEdges.Insert(use->edge, true);
    }
}

// The faces of the other operand each corner is near. Those it already lies
// on count too: a corner on one face slides along it onto the next, and a
// motion of the whole operand keeps it there.
void FindCornerRests(Search& s) {
    const Objektdaten* surface = s.run.operands[s.other];
    const Vector3 reach{s.tolerance, s.tolerance, s.tolerance};
    std::vector<FaceNode*> near;
    for (size_t k = 0; k < s.found.corners.size(); ++k) {
        const Vector3& x = s.found.corners[k]->position;
        if (!s.nearCorners.Contains(s.found.corners[k]) || !BoxMeetsObject(x, x, surface, s.tolerance)) continue;
        s.run.faces[s.other].FacesNear(x - reach, x + reach, near);
        for (FaceNode* face : near) {
            UnitPlane plane;
            if (!UnitPlaneOf(face, plane) || std::fabs(plane.Off(x)) >= s.tolerance) continue;
            if (DistanceToFace(x, face, plane) < s.tolerance) s.found.rests[k].push_back(plane);
        }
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

// Where the edges come closest within the tolerance of an end of one that
// itself lies that near the other edge, the contact is the end's corner's,
// which rests there on its own.
bool AtCornerContact(const Vector3& a, const Vector3& b, Extended along, const Vector3& c, const Vector3& d,
                     Extended tolerance) {
    const Extended length = VecLength(b - a);
    return (along * length <= tolerance && DistanceToSegment(a, c, d) < tolerance) ||
           ((1 - along) * length <= tolerance && DistanceToSegment(b, c, d) < tolerance);
}

// An edge of the operand that passes within the tolerance of an edge of the
// other, neither at its ends: its corners come to rest on the plane through
// the other's edge along its own, where the two meet.
void FindEdgeCrossings(const Search& s, std::vector<std::pair<PointNode*, UnitPlane>>& found) {
    const Objektdaten* surface = s.run.operands[s.other];
    const Vector3 reach{s.tolerance, s.tolerance, s.tolerance};
    std::vector<FaceNode*> near;
    for (const EdgeNode* e : Walk(s.run.operands[s.own]->firstEdge, s.run.operands[s.own]->lastEdge)) {
        if (!s.nearEdges.Contains(e)) continue;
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
                if (!ClosestApproach(a, b, c, d, along, across) || !Inside(along) || !Inside(across) ||
                    AtCornerContact(a, b, along, c, d, s.tolerance) || AtCornerContact(c, d, across, a, b, s.tolerance))
                    continue;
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

bool Parallel(const Vector3& a, const Vector3& b) { return VecLength(Cross(a, b)) < 1e-3L; }

// A face of the operand that lies nearly flush on a face of the other comes
// to rest on it with every corner, not just those near the other's box.
void SpreadOverFlushFaces(Search& s) {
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
            for (const UnitPlane& rest : s.found.rests[k])
                if (Parallel(rest.normal, own.normal) &&
                    std::all_of(at.begin(), at.end(), [&](size_t j) {
                        return std::fabs(rest.Off(s.found.corners[j]->position)) < s.tolerance;
                    }))
                    flush.push_back(rest);
        for (const UnitPlane& rest : flush)
            for (const size_t k : at) s.AddRest(k, rest);
    }
}

}  // namespace

bool ContactRests::Any() const {
    return std::any_of(rests.begin(), rests.end(), [](const auto& r) { return !r.empty(); });
}

FacePairs FindFacePairs(const BooleanRun& run, Extended reach) {
    FacePairs pairs;
    const Objektdaten* second = run.operands[1];
    const std::vector<BoundingBox>& bounds = run.faceBounds[0];  // the first operand's, kept with its index
    const Vector3 margin{reach, reach, reach};
    std::vector<FaceNode*> near;
    size_t k = 0;
    for (const FaceNode* face : Walk(run.operands[0]->firstFace, run.operands[0]->lastFace)) {
        const BoundingBox box = k < bounds.size() ? bounds[k] : GetFaceBounds(face);
        ++k;
        const Vector3 low{box.xMin, box.yMin, box.zMin}, high{box.xMax, box.yMax, box.zMax};
        if (!face->firstEdgeUse || !BoxMeetsObject(low, high, second, reach)) continue;
        run.faces[1].FacesNear(low - margin, high + margin, near);
        for (const FaceNode* other : near) pairs.push_back({face, other});
    }
    return pairs;
}

ContactRests FindContactRests(const BooleanRun& run, size_t own, Extended tolerance, const FacePairs& pairs) {
    ContactRests found;
    Search s{run, own, 1 - own, tolerance, found, {}, {}, {}};
    for (const auto& [first, second] : pairs)
        own == 0 ? MarkNearPlane(s, first, second) : MarkNearPlane(s, second, first);
    if (s.nearCorners.Empty() && s.nearEdges.Empty()) return found;
    const Objektdaten* o = run.operands[own];
    for (PointNode* p : Walk(o->firstPoint, o->lastPoint)) found.corners.push_back(p);
    found.rests.assign(found.corners.size(), {});
    FindCornerRests(s);
    std::vector<std::pair<PointNode*, UnitPlane>> crossings;
    FindEdgeCrossings(s, crossings);
    if (crossings.empty() && !found.Any()) return found;
    for (size_t k = 0; k < found.corners.size(); ++k) s.index[found.corners[k]] = k;
    for (const auto& [corner, plane] : crossings)
        if (const size_t* k = s.index.Find(corner)) s.AddRest(*k, plane);
    SpreadOverFlushFaces(s);
    return found;
}

}  // namespace kiv
