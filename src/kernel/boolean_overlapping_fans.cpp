#include "kernel/boolean_overlapping_fans.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>

#include "core/intersections.h"
#include "core/list.h"
#include "core/pointer_table.h"
#include "geometry/point_in_face.h"
#include "kernel/boolean_shells_near.h"

namespace kiv {

namespace {

// Planes closer than this in angle count as one where two fans meet.
constexpr Extended ParallelCosine = 1 - 1e-4L;
// Sectors sharing less than this angle only touch.
constexpr Extended SharedAngle = 1e-3L;
constexpr Extended TwoPi = 2 * Pi;

Extended Turn(Extended a) {
    a = std::fmod(a, TwoPi);
    return a < 0 ? a + TwoPi : a;
}

// The region of a face round a corner: from `start`, `sweep` radians
// counterclockwise in the plane's two coordinates.
struct Sector {
    Extended start, sweep;
};

struct Flat {
    int u, v;
    Extended Angle(const Vector3& d) const {
        const Extended c[] = {d.x, d.y, d.z};
        return std::atan2(c[v], c[u]);
    }
};

Flat FlatFor(const Vector3& n) {
    const Extended c[] = {std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
    const int k = c[0] >= c[1] && c[0] >= c[2] ? 0 : (c[1] >= c[2] ? 1 : 2);
    return {k == 0 ? 1 : 0, k == 2 ? 1 : 2};
}

const PointNode* OtherEnd(const EdgeNode* e, const PointNode* corner) {
    return e->startPoint == corner ? e->endPoint : e->startPoint;
}

// How far from the corner the face's boundary keeps to its two edges there:
// half the way to the nearest of its other edges, a quarter of the shorter.
Extended ClearReach(const FaceNode* face, const Vector3& v, const EdgeNode* e1, const EdgeNode* e2,
                    const Vector3& d1, const Vector3& d2) {
    Extended reach = std::min(VecLength(d1), VecLength(d2)) / 4;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const EdgeNode* e = use->edge;
        if (use->orientation != UseBoundary || !e || e == e1 || e == e2 || !e->startPoint || !e->endPoint) continue;
        reach = std::min(reach, PointSegmentDistance(v, e->startPoint->position, e->endPoint->position) / 2);
    }
    return reach;
}

// The face's sector between its two edges at the corner, told by a point
// beside the corner between them; nothing where that point is undecided.
std::optional<Sector> SectorAt(FaceNode* face, const PointNode* corner, const EdgeNode* e1, const EdgeNode* e2,
                               const Flat& flat) {
    const Vector3 v = corner->position;
    const Vector3 d1 = OtherEnd(e1, corner)->position - v, d2 = OtherEnd(e2, corner)->position - v;
    const Extended reach = ClearReach(face, v, e1, e2, d1, d2);
    Vector3 between = Unit(d1) + Unit(d2);
    if (VecLength(between) < 1e-6L) between = Cross(face->plane.normal, d1);
    const int inside = PointInFace(1, face, v + reach * Unit(between));
    if (inside == 0) return std::nullopt;
    const Extended a1 = flat.Angle(d1), a2 = flat.Angle(d2), probe = flat.Angle(between);
    const Extended ccw = Turn(a2 - a1);
    const bool probeInCcw = Turn(probe - a1) < ccw;
    if (probeInCcw == (inside > 0)) return Sector{a1, ccw};
    return Sector{a2, TwoPi - ccw};
}

Extended Shared(const Sector& a, const Sector& b) {
    const Extended s = Turn(b.start - a.start);
    const Extended first = std::max(Extended(0), std::min(a.sweep, s + b.sweep) - s);
    const Extended wrapped = std::max(Extended(0), std::min(a.sweep, s + b.sweep - TwoPi));
    return first + wrapped;
}

using Use = std::tuple<std::uintptr_t, std::uintptr_t, int32_t>;  // corner, edge, face

int32_t Root(std::vector<int32_t>& parent, int32_t k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
}

// The face's two edges at the corner among the corner's uses; false where
// the face passes the corner more than once.
bool EdgesOfFaceAt(const std::vector<Use>& uses, size_t from, size_t to, int32_t face, const EdgeNode*& e1,
                   const EdgeNode*& e2) {
    int found = 0;
    for (size_t i = from; i < to; ++i) {
        if (std::get<2>(uses[i]) != face) continue;
        const auto* e = reinterpret_cast<const EdgeNode*>(std::get<1>(uses[i]));
        if (found == 0) e1 = e;
        else if (found == 1) e2 = e;
        ++found;
    }
    return found == 2;
}

// Whether faces of two fans of one shell at the corner cover a sector both.
bool FansAtCornerOverlap(const std::vector<FaceNode*>& faces, const std::vector<Use>& uses, size_t from, size_t to,
                         std::vector<int32_t>& parent, const std::function<int32_t(const FaceNode*)>& shellOf) {
    for (size_t i = from; i < to;) {
        size_t j = i;
        while (j < to && std::get<1>(uses[j]) == std::get<1>(uses[i])) ++j;
        if (j - i != 2) return false;
        parent[Root(parent, std::get<2>(uses[i]))] = Root(parent, std::get<2>(uses[i + 1]));
        i = j;
    }
    std::vector<int32_t> at;
    for (size_t i = from; i < to; ++i) at.push_back(std::get<2>(uses[i]));
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    const auto* corner = reinterpret_cast<const PointNode*>(std::get<0>(uses[from]));
    for (size_t a = 0; a < at.size(); ++a)
        for (size_t b = a + 1; b < at.size(); ++b) {
            if (Root(parent, at[a]) == Root(parent, at[b])) continue;
            FaceNode *f = faces[size_t(at[a])], *g = faces[size_t(at[b])];
            if (std::fabs(VecDot(Unit(f->plane.normal), Unit(g->plane.normal))) < ParallelCosine) continue;
            const int32_t shell = shellOf(f);
            if (shell < 0 || shellOf(g) != shell) continue;
            const EdgeNode *f1, *f2, *g1, *g2;
            if (!EdgesOfFaceAt(uses, from, to, at[a], f1, f2) || !EdgesOfFaceAt(uses, from, to, at[b], g1, g2))
                continue;
            const Flat flat = FlatFor(f->plane.normal);
            const std::optional<Sector> sf = SectorAt(f, corner, f1, f2, flat), sg = SectorAt(g, corner, g1, g2, flat);
            if (sf && sg && Shared(*sf, *sg) > SharedAngle) return true;
        }
    return false;
}

}  // namespace

bool FansNearOverlap(const FacesNearContacts& near, const std::function<int32_t(const FaceNode*)>& shellOf) {
    const std::vector<FaceNode*>& faces = near.faces;
    if (near.nearCount == 0) return false;
    std::vector<Use> uses;
    for (int32_t f = 0; f < int32_t(faces.size()); ++f)
        for (const EdgeUseNode* use : Walk(faces[size_t(f)]->firstEdgeUse, faces[size_t(f)]->lastEdgeUse)) {
            const EdgeNode* e = use->edge;
            if (use->orientation != UseBoundary || !e || !e->startPoint || !e->endPoint) continue;
            for (const PointNode* p : {e->startPoint, e->endPoint})
                if (near.corners.count(p)) uses.emplace_back(std::uintptr_t(p), std::uintptr_t(e), f);
        }
    std::sort(uses.begin(), uses.end());
    std::vector<int32_t> parent(faces.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (size_t k = 0; k < uses.size();) {
        size_t end = k;
        while (end < uses.size() && std::get<0>(uses[end]) == std::get<0>(uses[k])) ++end;
        if (FansAtCornerOverlap(faces, uses, k, end, parent, shellOf)) return true;
        for (size_t i = k; i < end; ++i) parent[size_t(std::get<2>(uses[i]))] = std::get<2>(uses[i]);
        k = end;
    }
    return false;
}

}  // namespace kiv
