#include "kernel/boolean_contact_rests.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_bounds.h"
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

// The distance from x to the face as a region of its plane.
Extended DistanceToFace(const Vector3& x, FaceNode* face, const UnitPlane& plane) {
    const Extended off = plane.Off(x);
    if (PointInFace(1, face, x - off * plane.normal) == 1) return std::fabs(off);
    Extended nearest = INFINITY;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary)
            nearest = std::min(nearest, PointSegmentDistance(x, use->edge->startPoint->position,
                                                             use->edge->endPoint->position));
    return nearest;
}

bool BoxesMeet(const Vector3& low, const Vector3& high, const BoundingBox& box, Extended margin) {
    return low.x <= box.xMax + margin && high.x >= box.xMin - margin && low.y <= box.yMax + margin &&
           high.y >= box.yMin - margin && low.z <= box.zMax + margin && high.z >= box.zMin - margin;
}

bool BoxMeetsObject(const Vector3& low, const Vector3& high, const Objektdaten* o, Extended margin) {
    return BoxesMeet(low, high, {o->xMin, o->xMax, o->yMin, o->yMax, o->zMin, o->zMax}, margin);
}

// The corners and edges of an operand that come near some face's plane of
// the other, where the faces' boxes meet.
struct NearParts {
    PointerTable<PointNode, bool> corners;
    PointerTable<EdgeNode, bool> edges;
};

// Whether the plane passes within the margin of the box.
bool PlaneMeetsBox(const Plane& plane, const BoundingBox& box, Extended margin) {
    const Vector3& n = plane.normal;
    const Vector3 centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, (box.zMin + box.zMax) / 2};
    const Extended spread = std::fabs(n.x) * ((box.xMax - box.xMin) / 2 + margin) +
                            std::fabs(n.y) * ((box.yMax - box.yMin) / 2 + margin) +
                            std::fabs(n.z) * ((box.zMax - box.zMin) / 2 + margin);
    return std::fabs(VecDot(n, centre) - plane.d) <= spread;
}

// The box of the part of segment ab whose level lies within reach of 0,
// the levels at its ends given; false when no part does.
bool PartNearPlane(const Vector3& a, const Vector3& b, Extended offA, Extended offB, Extended reach, Vector3& low,
                   Vector3& high) {
    Extended t0 = 0, t1 = 1;
    const Extended rise = offB - offA;
    if (rise == 0) {
        if (std::fabs(offA) >= reach) return false;
    } else {
        Extended s0 = (-reach - offA) / rise, s1 = (reach - offA) / rise;
        if (s0 > s1) std::swap(s0, s1);
        t0 = std::max(t0, s0);
        t1 = std::min(t1, s1);
        if (t0 > t1) return false;
    }
    const Vector3 p = a + t0 * (b - a), q = a + t1 * (b - a);
    low = {std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)};
    high = {std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)};
    return true;
}

bool EdgeNearBox(const EdgeNode* f, const Vector3& low, const Vector3& high, Extended margin) {
    const Vector3 &c = f->startPoint->position, &d = f->endPoint->position;
    const BoundingBox edge{std::min(c.x, d.x), std::max(c.x, d.x), std::min(c.y, d.y),
                           std::max(c.y, d.y), std::min(c.z, d.z), std::max(c.z, d.z)};
    return BoxesMeet(low, high, edge, margin);
}

// Whether a boundary edge of the face comes within the margin of the box.
bool NearABoundaryEdge(const FaceNode* face, const Vector3& low, const Vector3& high, Extended margin) {
    const Vector3 centre = Extended(0.5) * (low + high);
    const Extended reach = margin + VecLength(high - low) / 2;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary && EdgeNearBox(use->edge, low, high, margin) &&
            PointSegmentDistance(centre, use->edge->startPoint->position, use->edge->endPoint->position) <= reach)
            return true;
    return false;
}

// The corners and edges of `face` that come near the other face: near its
// plane where that plane passes through its box. Twice the tolerance, so
// that rounding loses none that the searches take.
void MarkNearFace(NearParts& near, const FaceNode* face, const FaceNode* other, const BoundingBox& otherBox,
                  Extended tolerance) {
    const Vector3& n = other->plane.normal;
    const Extended reach = 2 * tolerance * VecLength(n), margin = 2 * tolerance;
    // Asked for every face pair: the level is worked out here, not called for.
    const auto off = [&](const PointNode* p) {
        return n.x * p->position.x + n.y * p->position.y + n.z * p->position.z - other->plane.d;
    };
    Vector3 low, high;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const PointNode *a = use->edge->startPoint, *b = use->edge->endPoint;
        const Extended offA = off(a), offB = off(b);
        if (!PartNearPlane(a->position, b->position, offA, offB, reach, low, high) ||
            !BoxesMeet(low, high, otherBox, margin))
            continue;
        // An edge that pierces the face far from its edges crosses none of them.
        if (NearABoundaryEdge(other, low, high, margin)) near.edges.Insert(use->edge, true);
        if (std::fabs(offA) < reach && BoxesMeet(a->position, a->position, otherBox, margin))
            near.corners.Insert(use->edge->startPoint, true);
        if (std::fabs(offB) < reach && BoxesMeet(b->position, b->position, otherBox, margin))
            near.corners.Insert(use->edge->endPoint, true);
    }
}

// Both operands' near parts, over the pairs of a face of the first and a
// face of the second whose boxes come within the tolerance: only there can
// the operands touch. One walk serves both.
void MarkNearParts(const BooleanRun& run, Extended tolerance, NearParts (&near)[2]) {
    const Objektdaten* second = run.operands[1];
    const std::vector<BoundingBox>& bounds = run.faceBounds[0];  // the first operand's, kept with its index
    const Vector3 margin{tolerance, tolerance, tolerance};
    std::vector<FaceNode*> others;
    PointerTable<FaceNode, BoundingBox> otherBounds;  // each worked out once
    size_t k = 0;
    for (const FaceNode* face : Walk(run.operands[0]->firstFace, run.operands[0]->lastFace)) {
        const BoundingBox box = k < bounds.size() ? bounds[k] : GetFaceBounds(face);
        ++k;
        const Vector3 low{box.xMin, box.yMin, box.zMin}, high{box.xMax, box.yMax, box.zMax};
        if (!face->firstEdgeUse || !BoxMeetsObject(low, high, second, tolerance)) continue;
        run.faces[1].FacesNear(low - margin, high + margin, others);
        for (const FaceNode* other : others) {
            // Both faces' near parts lie on the other's plane within the first's
            // box; a third tolerance more for a face a little off its plane.
            if (!PlaneMeetsBox(other->plane, box, 3 * tolerance)) continue;
            BoundingBox& otherBox = otherBounds[other];
            if (otherBox.xMin > otherBox.xMax) otherBox = GetFaceBounds(other);
            MarkNearFace(near[0], face, other, otherBox, tolerance);
            MarkNearFace(near[1], other, face, box, tolerance);
        }
    }
}

// The faces of the other operand each near corner lies within the tolerance
// of, as a region. Those it already lies on count too: a corner on one face
// slides along it onto the next, and a motion of the whole operand keeps it
// there.
void FindCornerCandidates(const BooleanRun& run, size_t own, Extended tolerance, const NearParts& near,
                          ContactCandidates& found) {
    const Objektdaten* surface = run.operands[1 - own];
    const Vector3 reach{tolerance, tolerance, tolerance};
    std::vector<FaceNode*> faces;
    for (PointNode* p : Walk(run.operands[own]->firstPoint, run.operands[own]->lastPoint)) {
        const Vector3& x = p->position;
        if (!near.corners.Contains(p) || !BoxMeetsObject(x, x, surface, tolerance)) continue;
        run.faces[1 - own].FacesNear(x - reach, x + reach, faces);
        ContactCandidates::Corner corner{p, {}};
        for (FaceNode* face : faces) {
            UnitPlane plane;
            if (!UnitPlaneOf(face, plane) || std::fabs(plane.Off(x)) >= tolerance) continue;
            if (DistanceToFace(x, face, plane) < tolerance) corner.faces.push_back(face);
        }
        if (!corner.faces.empty()) found.corners.push_back(std::move(corner));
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
    return (along * length <= tolerance && PointSegmentDistance(a, c, d) < tolerance) ||
           ((1 - along) * length <= tolerance && PointSegmentDistance(b, c, d) < tolerance);
}

// How far apart two edges pass, neither at its ends nor at a corner's own
// contact; infinite where they do not pass so.
Extended CrossingGap(const EdgeNode* e, const EdgeNode* f, Extended tolerance, Vector3* normal = nullptr) {
    const Vector3 &a = e->startPoint->position, &b = e->endPoint->position;
    const Vector3 &c = f->startPoint->position, &d = f->endPoint->position;
    Extended along = 0, across = 0;
    if (!ClosestApproach(a, b, c, d, along, across) || !Inside(along) || !Inside(across) ||
        AtCornerContact(a, b, along, c, d, tolerance) || AtCornerContact(c, d, across, a, b, tolerance))
        return INFINITY;
    if (normal) *normal = Cross(b - a, d - c);
    return VecLength((a + along * (b - a)) - (c + across * (d - c)));
}

// An edge of the operand that passes within the tolerance of a boundary edge
// of a face of the other.
void FindCrossingCandidates(const BooleanRun& run, size_t own, Extended tolerance, const NearParts& near,
                            ContactCandidates& found) {
    const Objektdaten* surface = run.operands[1 - own];
    const Vector3 reach{tolerance, tolerance, tolerance};
    std::vector<FaceNode*> faces;
    for (const EdgeNode* e : Walk(run.operands[own]->firstEdge, run.operands[own]->lastEdge)) {
        if (!near.edges.Contains(e)) continue;
        const Vector3 &a = e->startPoint->position, &b = e->endPoint->position;
        const Vector3 low{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
        const Vector3 high{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
        if (!BoxMeetsObject(low, high, surface, tolerance)) continue;
        run.faces[1 - own].FacesNear(low - reach, high + reach, faces);
        for (const FaceNode* face : faces) {
            UnitPlane plane;
            if (!UnitPlaneOf(face, plane)) continue;
            // Only the part of the edge near the face's plane can come near its edges.
            Vector3 partLow, partHigh;
            if (!PartNearPlane(a, b, plane.Off(a), plane.Off(b), tolerance, partLow, partHigh)) continue;
            for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
                if (use->orientation == UseBoundary && EdgeNearBox(use->edge, partLow, partHigh, tolerance) &&
                    CrossingGap(e, use->edge, tolerance) < tolerance)
                    found.crossings.push_back({e, face, use->edge});
        }
    }
}

struct RestTable {
    ContactRests& found;
    PointerTable<PointNode, size_t> index;
    bool facePlanes = false;  // RestRules::facePlanes

    size_t Slot(PointNode* p) {
        if (const size_t* k = index.Find(p)) return *k;
        index[p] = found.corners.size();
        found.corners.push_back(p);
        found.rests.emplace_back();
        return found.corners.size() - 1;
    }
    void Add(PointNode* p, const UnitPlane& plane) {
        std::vector<UnitPlane>& rests = found.rests[Slot(p)];
        for (UnitPlane& r : rests) {
            if (SamePlane(r, plane)) r.flush = r.flush || plane.flush;
            if (r.face != plane.face) continue;
            if (facePlanes && !IsFacePlane(r) && IsFacePlane(plane)) {
                const bool flush = r.flush || plane.flush;
                r = plane;
                r.flush = flush;
            }
            return;
        }
        rests.push_back(plane);
    }
};

// Within the tolerance of where the corner lies now and where it was built.
bool Reaches(const UnitPlane& plane, const PointNode* p, Extended tolerance, const CornerOrigins& origins) {
    return std::fabs(plane.Off(p->position)) < tolerance && std::fabs(plane.Off(origins.Of(p))) < tolerance;
}

void AddCrossingRests(const ContactCandidates::Crossing& c, Extended tolerance, const CornerOrigins& origins,
                      RestTable& table) {
    Vector3 normal;
    const Extended gap = CrossingGap(c.edge, c.across, tolerance, &normal);
    if (gap <= AlreadyTouching || gap >= tolerance) return;
    const Vector3 unit = (1 / VecLength(normal)) * normal;
    const UnitPlane meeting{c.face, unit, VecDot(unit, c.across->startPoint->position)};
    if (!Reaches(meeting, c.edge->startPoint, tolerance, origins) ||
        !Reaches(meeting, c.edge->endPoint, tolerance, origins))
        return;
    table.Add(c.edge->startPoint, meeting);
    table.Add(c.edge->endPoint, meeting);
}

// The face both edges bound, if any.
const FaceNode* SharedFace(const EdgeNode* a, const EdgeNode* b) {
    for (const FaceNode* f : {a->face1, a->face2})
        if (f && (f == b->face1 || f == b->face2)) return f;
    return nullptr;
}

// The plane through the edge that lies nearest the face's.
bool PlaneThroughEdgeNearest(const EdgeNode* e, const FaceNode* face, UnitPlane& out) {
    UnitPlane own;
    const Vector3 &a = e->startPoint->position, &b = e->endPoint->position;
    const Extended length = VecLength(b - a);
    if (!UnitPlaneOf(face, own) || length == 0) return false;
    const Vector3 along = (1 / length) * (b - a);
    const Vector3 n = own.normal - VecDot(own.normal, along) * along;
    const Extended size = VecLength(n);
    if (size < Extended(0.5)) return false;
    out = {face, (1 / size) * n, VecDot((1 / size) * n, a)};
    return true;
}

bool AllReach(const std::vector<PointNode*>& corners, const UnitPlane& plane, Extended tolerance,
              const CornerOrigins& origins) {
    return std::all_of(corners.begin(), corners.end(),
                       [&](PointNode* p) { return Reaches(plane, p, tolerance, origins); });
}

// Corners to rest on one plane, shown by two crossings: an edge over a face
// of the other, or a face over an edge of the other.
struct RestOver {
    UnitPlane plane;
    std::vector<PointNode*> corners;
    size_t i, j;
    bool faceOverEdge;
};

// Another face over an edge, the same face, rests on a plane parallel but
// apart: the face passes over two edges of the other at different levels, over
// the other's face between them, and resting on either alone would settle the
// contact one way only, whichever edge came first.
bool Contested(const RestOver& f, const std::vector<RestOver>& all) {
    const Vector3& x = f.corners.front()->position;
    return f.faceOverEdge && std::any_of(all.begin(), all.end(), [&](const RestOver& g) {
               return g.faceOverEdge && g.plane.face == f.plane.face &&
                      NearlyParallel(g.plane.normal, f.plane.normal) &&
                      std::fabs(g.plane.Off(x - f.plane.Off(x) * f.plane.normal)) > AllowedBend;
           });
}

// An edge that crosses two edges of one face passes over it: the planes of
// its crossings, each through one of them, cannot all be met when the edge
// is tilted against the face. Edge and face rest on one plane instead: an
// edge of this operand on the other's face, a face of this operand on the
// plane through the other's edge nearest its own, unless it passes over two
// such edges at different levels and the other may turn to meet it; else on
// the first. Marks the crossings so taken; where that plane is out of reach,
// they keep their own planes.
std::vector<bool> AddEdgeOverFaceRests(const std::vector<ContactCandidates::Crossing>& crossings, Extended tolerance,
                                       const CornerOrigins& origins, bool otherMayTurn, RestTable& table) {
    std::vector<bool> taken(crossings.size(), false);
    std::vector<PointNode*> corners;
    std::vector<RestOver> over;
    for (size_t i = 0; i < crossings.size(); ++i)
        for (size_t j = i + 1; j < crossings.size(); ++j) {
            const ContactCandidates::Crossing &c = crossings[i], &d = crossings[j];
            UnitPlane plane;
            corners.clear();
            if (c.edge == d.edge && c.across != d.across) {
                const FaceNode* face = SharedFace(c.across, d.across);
                if (!face || !UnitPlaneOf(face, plane)) continue;
                corners = {c.edge->startPoint, c.edge->endPoint};
            } else if (c.across == d.across && c.edge != d.edge) {
                const FaceNode* face = SharedFace(c.edge, d.edge);
                if (!face || !PlaneThroughEdgeNearest(c.across, face, plane)) continue;
                for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
                    corners.push_back(use->edge->startPoint), corners.push_back(use->edge->endPoint);
            } else {
                continue;
            }
            if (AllReach(corners, plane, tolerance, origins)) over.push_back({plane, corners, i, j, c.edge != d.edge});
        }
    for (const RestOver& r : over) {
        taken[r.i] = taken[r.j] = true;
        if (!otherMayTurn || !Contested(r, over))
            for (PointNode* p : r.corners) table.Add(p, r.plane);
    }
    return taken;
}

// A face of the operand that lies nearly flush on a face of the other comes
// to rest on it with every corner, not just those near the other's box. The
// corners of such faces are noted in `flush`.
void SpreadOverFlushFaces(const Objektdaten* o, Extended tolerance, const CornerOrigins& origins, RestTable& table,
                          AddressSet<PointNode>& flush) {
    std::vector<PointNode*> at;
    std::vector<UnitPlane> onto;
    for (FaceNode* face : Walk(o->firstFace, o->lastFace)) {
        bool anyRest = false;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint})
                anyRest = anyRest || table.index.Contains(p);
        UnitPlane own;
        if (!anyRest || !UnitPlaneOf(face, own)) continue;
        at.clear();
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            at.push_back(use->edge->startPoint), at.push_back(use->edge->endPoint);
        onto.clear();
        for (PointNode* p : at) {
            const size_t* k = table.index.Find(p);
            if (!k) continue;
            for (const UnitPlane& rest : table.found.rests[*k])
                if (NearlyParallel(rest.normal, own.normal) &&
                    std::all_of(at.begin(), at.end(),
                                [&](PointNode* q) { return Reaches(rest, q, tolerance, origins); }))
                    onto.push_back(rest);
        }
        for (UnitPlane& rest : onto) {
            rest.flush = true;
            for (PointNode* p : at) table.Add(p, rest);
        }
        if (!onto.empty())
            for (PointNode* p : at) flush.insert(p);
    }
}

bool OnFaceOfOther(const UnitPlane& rest, const AddressSet<FaceNode>& own) {
    return !own.count(rest.face) && IsFacePlane(rest);
}

// A corner of a face nearly flush on a face of the other may also rest on
// planes through edges nearly parallel to it: through its crossings with the
// other's edges, or through the other's edge beneath it. Tilted, it cannot
// meet them all, and the face is the contact: they go.
void PreferFlushFaces(const Objektdaten* o, const AddressSet<PointNode>& flush, ContactRests& found) {
    AddressSet<FaceNode> own;
    for (const FaceNode* face : Walk(o->firstFace, o->lastFace)) own.insert(face);
    std::vector<UnitPlane> faces, kept;
    for (size_t k = 0; k < found.corners.size(); ++k) {
        if (!flush.count(found.corners[k])) continue;
        std::vector<UnitPlane>& rests = found.rests[k];
        faces.clear();
        kept.clear();
        for (const UnitPlane& r : rests)
            if (OnFaceOfOther(r, own)) faces.push_back(r);
        const auto alongAFace = [&faces](const UnitPlane& r) {
            return std::any_of(faces.begin(), faces.end(),
                               [&r](const UnitPlane& f) { return NearlyParallel(f.normal, r.normal); });
        };
        for (const UnitPlane& r : rests)
            if (OnFaceOfOther(r, own) || !alongAFace(r)) kept.push_back(r);
        rests.swap(kept);
    }
}

}  // namespace

bool SamePlane(const UnitPlane& a, const UnitPlane& b) {
    return a.d == b.d && a.normal.x == b.normal.x && a.normal.y == b.normal.y && a.normal.z == b.normal.z;
}

bool IsFacePlane(const UnitPlane& rest) {
    UnitPlane face;
    return UnitPlaneOf(rest.face, face) && SamePlane(face, rest);
}

bool NearlyParallel(const Vector3& a, const Vector3& b) { return VecLength(Cross(a, b)) < 1e-3L; }

bool ContactRests::Any() const {
    return std::any_of(rests.begin(), rests.end(), [](const auto& r) { return !r.empty(); });
}

std::array<ContactCandidates, 2> FindContactCandidates(const BooleanRun& run, Extended tolerance) {
    std::array<ContactCandidates, 2> found;
    NearParts near[2];
    MarkNearParts(run, tolerance, near);
    for (size_t own : {size_t{0}, size_t{1}}) {
        if (near[own].corners.Empty() && near[own].edges.Empty()) continue;
        FindCornerCandidates(run, own, tolerance, near[own], found[own]);
        FindCrossingCandidates(run, own, tolerance, near[own], found[own]);
    }
    return found;
}

std::vector<BoundingBox> ContactBoxes(const std::array<ContactCandidates, 2>& candidates, Extended margin) {
    AddressSet<FaceNode> seen;
    std::vector<BoundingBox> boxes;
    const auto take = [&](const FaceNode* face) {
        if (!face || seen.count(face)) return;
        seen.insert(face);
        BoundingBox box = GetFaceBounds(face);
        box.xMin -= margin, box.yMin -= margin, box.zMin -= margin;
        box.xMax += margin, box.yMax += margin, box.zMax += margin;
        boxes.push_back(box);
    };
    for (const ContactCandidates& found : candidates) {
        for (const ContactCandidates::Corner& c : found.corners)
            for (const FaceNode* face : c.faces) take(face);
        for (const ContactCandidates::Crossing& c : found.crossings)
            for (const FaceNode* face : std::initializer_list<const FaceNode*>{c.face, c.edge->face1, c.edge->face2,
                                                                                c.across->face1, c.across->face2})
                take(face);
    }
    return boxes;
}

ContactRests Halfway(const ContactRests& rests) {
    ContactRests half = rests;
    bool any = false;
    for (size_t k = 0; k < half.corners.size(); ++k)
        for (UnitPlane& plane : half.rests[k])
            if (plane.flush) {
                plane.d += plane.Off(half.corners[k]->position) / 2;
                any = true;
            }
    if (!any) half.rests.assign(half.corners.size(), {});
    return half;
}

ContactRests RestsNow(const Objektdaten* o, const ContactCandidates& candidates, Extended tolerance,
                      const CornerOrigins& origins, RestRules rules) {
    ContactRests found;
    RestTable table{found, {}, rules.facePlanes};
    for (const ContactCandidates::Corner& c : candidates.corners)
        for (const FaceNode* face : c.faces) {
            UnitPlane plane;
            if (UnitPlaneOf(face, plane) && Reaches(plane, c.corner, tolerance, origins)) table.Add(c.corner, plane);
        }
    const std::vector<bool> over =
        AddEdgeOverFaceRests(candidates.crossings, tolerance, origins, rules.otherMayTurn, table);
    for (size_t k = 0; k < candidates.crossings.size(); ++k)
        if (!over[k]) AddCrossingRests(candidates.crossings[k], tolerance, origins, table);
    if (!found.Any()) return found;
    AddressSet<PointNode> flush;
    SpreadOverFlushFaces(o, tolerance, origins, table, flush);
    if (!flush.empty()) PreferFlushFaces(o, flush, found);
    return found;
}

}  // namespace kiv
