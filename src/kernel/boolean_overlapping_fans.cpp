#include "kernel/boolean_overlapping_fans.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/small_geometry.h"
#include "core/union_roots.h"
#include "geometry/face_corner_pairs.h"
#include "kernel/boolean_shells_near.h"

namespace kiv {

namespace {

// Planes closer than this in angle count as one where two fans meet.
constexpr Extended ParallelCosine = 1 - 1e-4L;
// Sectors sharing less than this angle only touch.
constexpr Extended SharedAngle = 1e-3L;

// An arc round a corner, in the coordinates of a face's plane.
struct Arc {
    Extended start, sweep;
};

// The arcs two sectors round one corner share, each of some width.
std::vector<Arc> SharedArcs(const CornerSector& a, const CornerSector& b) {
    constexpr Extended Turn = 2 * Pi;
    Extended s = std::fmod(b.start - a.start, Turn);
    if (s < 0) s += Turn;
    std::vector<Arc> arcs;
    const Extended first = std::min(a.sweep, s + b.sweep) - s;
    if (first > 0) arcs.push_back({a.start + s, first});
    const Extended wrapped = std::min(a.sweep, s + b.sweep - Turn);
    if (wrapped > 0) arcs.push_back({a.start, wrapped});
    return arcs;
}

// How close a face of normal `m` through the corner comes to one of normal
// `n` across the arc, at `reach` from the corner in n's plane coordinates.
Extended NearestGap(const Arc& arc, const Vector3& n, const Vector3& m, Extended reach) {
    const Vector3 across = Unit(m);
    const Extended a = VecDot(across, AlongFacePlane(1, 0, n)), b = VecDot(across, AlongFacePlane(0, 1, n));
    // a cos t + b sin t: none where the arc holds a direction along both planes.
    Extended t = std::fmod(std::atan2(b, a) + Pi / 2 - arc.start, Pi);
    if (t < 0) t += Pi;
    if (t <= arc.sweep) return 0;
    const auto gap = [&](Extended angle) { return std::fabs(a * std::cos(angle) + b * std::sin(angle)); };
    return reach * std::min(gap(arc.start), gap(arc.start + arc.sweep));
}

// Whether faces f and g, each over its sector round the corner, lie on each
// other: their sectors share an arc, and across it they come within the
// tolerance at the reach of a probe from the corner. Faces that only meet at
// the corner part beyond it, however flat the angle between them.
bool SectorsOnEachOther(const FaceNode* f, const CornerSector& sf, const FaceNode* g, const CornerSector& sg,
                        Extended tolerance) {
    const std::vector<Arc> arcs = SharedArcs(sf, sg);
    Extended shared = 0;
    for (const Arc& arc : arcs) shared += arc.sweep;
    if (!(shared > SharedAngle)) return false;
    const Extended reach = std::min(sf.reach, sg.reach);
    for (const Arc& arc : arcs)
        if (NearestGap(arc, f->plane.normal, g->plane.normal, reach) <= tolerance) return true;
    return false;
}

// An edge's use at one of its ends: the corner, the edge, the face, and where
// the use stands in the face's boundary.
struct CornerUse {
    const PointNode* corner;
    const EdgeNode* edge;
    int32_t face;
    int32_t place;
    bool operator<(const CornerUse& o) const {
        return std::tie(corner, edge, face, place) < std::tie(o.corner, o.edge, o.face, o.place);
    }
};

// A face's region round the corner between two of its edges there: one per
// face, or one per pass of a face that passes the corner more than once.
struct Wedge {
    int32_t face;
    const EdgeNode *e1, *e2;
};

// The wedges of the corner's uses, `wedgeOf` naming each use's; false where
// a face's uses there cannot be paired as its boundary runs through the
// corner: its edges are listed as the boundary runs, so each pass holds two
// uses next to each other, the last next to the first.
bool WedgesAt(const std::vector<CornerUse>& uses, const std::vector<FaceNode*>& faces, std::vector<Wedge>& wedges,
              std::vector<int32_t>& wedgeOf) {
    std::vector<size_t> order(uses.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&uses](size_t a, size_t b) {
        return std::tie(uses[a].face, uses[a].place) < std::tie(uses[b].face, uses[b].place);
    });
    wedgeOf.assign(uses.size(), -1);
    for (size_t k = 0; k < order.size();) {
        size_t end = k;
        while (end < order.size() && uses[order[end]].face == uses[order[k]].face) ++end;
        const size_t n = end - k;
        if (n % 2 != 0) return false;
        const int32_t count = faces[size_t(uses[order[k]].face)]->edgeCount;
        const auto next = [&](size_t a, size_t b) {
            const int32_t pa = uses[order[a]].place, pb = uses[order[b]].place;
            return pb == pa + 1 || (pa == 0 && pb == count - 1);
        };
        // Pairs as listed, or shifted by one round the end of the list.
        const size_t shift = n == 2 || next(k, k + 1) ? 0 : 1;
        for (size_t i = 0; i < n; i += 2) {
            const size_t a = k + (i + shift) % n, b = k + (i + 1 + shift) % n;
            if (n > 2 && !next(std::min(a, b), std::max(a, b))) return false;
            wedgeOf[order[a]] = wedgeOf[order[b]] = int32_t(wedges.size());
            wedges.push_back({uses[order[a]].face, uses[order[a]].edge, uses[order[b]].edge});
        }
        k = end;
    }
    return true;
}

// Whether two fans of one shell at the corner meet where no solid's
// boundary does: faces of both in one plane cover a sector round the corner
// both, or each holds an edge to the same far corner, the shell touching
// itself along a seam that ends here.
bool FansAtCornerOverlap(const std::vector<FaceNode*>& faces, const std::vector<CornerUse>& uses,
                         const std::function<int32_t(const FaceNode*)>& shellOf, Extended tolerance) {
    std::vector<Wedge> wedges;
    std::vector<int32_t> wedgeOf;
    if (!WedgesAt(uses, faces, wedges, wedgeOf)) return false;
    std::vector<int32_t> parent(wedges.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (size_t i = 0; i < uses.size(); i += 2) {
        if (i + 1 >= uses.size() || uses[i + 1].edge != uses[i].edge) return false;
        if (i + 2 < uses.size() && uses[i + 2].edge == uses[i].edge) return false;
        parent[size_t(RootOf(parent, wedgeOf[i]))] = RootOf(parent, wedgeOf[i + 1]);
    }
    const PointNode* corner = uses.front().corner;
    for (size_t a = 0; a < wedges.size(); ++a)
        for (size_t b = a + 1; b < wedges.size(); ++b) {
            if (RootOf(parent, int32_t(a)) == RootOf(parent, int32_t(b))) continue;
            FaceNode *f = faces[size_t(wedges[a].face)], *g = faces[size_t(wedges[b].face)];
            const int32_t shell = shellOf(f);
            if (shell < 0 || shellOf(g) != shell) continue;
            for (const EdgeNode* x : {wedges[a].e1, wedges[a].e2})
                for (const EdgeNode* y : {wedges[b].e1, wedges[b].e2})
                    if (x != y && FarEnd(x, corner) == FarEnd(y, corner)) return true;
            if (std::fabs(VecDot(Unit(f->plane.normal), Unit(g->plane.normal))) < ParallelCosine) continue;
            // Both sectors in the coordinates of one plane.
            const Vector3& n = f->plane.normal;
            CornerSector sf, sg;
            if (SectorAtCorner(f, corner, wedges[a].e1, wedges[a].e2, n, sf) &&
                SectorAtCorner(g, corner, wedges[b].e1, wedges[b].e2, n, sg) &&
                SectorsOnEachOther(f, sf, g, sg, tolerance))
                return true;
        }
    return false;
}

}  // namespace

bool FansNearOverlap(const FacesNearContacts& near, const std::function<int32_t(const FaceNode*)>& shellOf,
                     Extended tolerance) {
    const std::vector<FaceNode*>& faces = near.faces;
    if (near.nearCount == 0) return false;
    std::vector<CornerUse> uses;
    for (int32_t f = 0; f < int32_t(faces.size()); ++f) {
        int32_t place = 0;
        for (const EdgeUseNode* use : Walk(faces[size_t(f)]->firstEdgeUse, faces[size_t(f)]->lastEdgeUse)) {
            const EdgeNode* e = use->edge;
            const int32_t at = place++;
            if (use->orientation != UseBoundary || !e || !e->startPoint || !e->endPoint) continue;
            if (e->startPoint == e->endPoint) return false;
            for (const PointNode* p : {e->startPoint, e->endPoint})
                if (near.corners.count(p)) uses.push_back({p, e, f, at});
        }
    }
    std::sort(uses.begin(), uses.end());
    std::vector<CornerUse> here;
    for (size_t k = 0; k < uses.size();) {
        size_t end = k;
        while (end < uses.size() && uses[end].corner == uses[k].corner) ++end;
        here.assign(uses.begin() + std::ptrdiff_t(k), uses.begin() + std::ptrdiff_t(end));
        if (FansAtCornerOverlap(faces, here, shellOf, tolerance)) return true;
        k = end;
    }
    return false;
}

}  // namespace kiv
