#include "kernel/boolean_shells_near.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/list.h"
#include "core/union_roots.h"
#include "core/model_state.h"
#include "core/pointer_table.h"
#include "geometry/face_shells.h"
#include "kernel/boolean_result_check.h"

namespace kiv {

namespace {

bool Meets(const BoundingBox& a, const BoundingBox& b) {
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax && a.zMin <= b.zMax &&
           b.zMin <= a.zMax;
}

void Include(BoundingBox& box, const BoundingBox& other) {
    box.xMin = std::min(box.xMin, other.xMin), box.xMax = std::max(box.xMax, other.xMax);
    box.yMin = std::min(box.yMin, other.yMin), box.yMax = std::max(box.yMax, other.yMax);
    box.zMin = std::min(box.zMin, other.zMin), box.zMax = std::max(box.zMax, other.zMax);
}

template <class F> void ForEachBoundaryEdge(const FaceNode* face, F f) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const EdgeNode* e = use->edge;
        if (use->orientation == UseBoundary && e && e->startPoint && e->endPoint) f(e);
    }
}

BoundingBox Span(const FaceNode* face) {
    BoundingBox box;
    ForEachBoundaryEdge(face, [&box](const EdgeNode* e) {
        for (const PointNode* p : {e->startPoint, e->endPoint}) {
            const Vector3& x = p->position;
            box.xMin = std::min(box.xMin, x.x), box.xMax = std::max(box.xMax, x.x);
            box.yMin = std::min(box.yMin, x.y), box.yMax = std::max(box.yMax, x.y);
            box.zMin = std::min(box.zMin, x.z), box.zMax = std::max(box.zMax, x.z);
        }
    });
    return box;
}

}  // namespace

FacesNearContacts FacesNear(const std::vector<BoundingBox>& contacts) {
    FacesNearContacts near;
    if (contacts.empty()) return near;
    std::vector<FaceNode*>& faces = near.faces;
    AddressSet<PointNode>& corners = near.corners;
    BoundingBox all;
    for (const BoundingBox& b : contacts) Include(all, b);
    std::vector<std::pair<FaceNode*, BoundingBox>> others;
    others.reserve(size_t(std::max(model().FaceCount, 0)));
    BoundingBox reach;  // of the faces near
    for (FaceNode* face : Walk(model().FaceListHead, model().FaceListTail)) {
        const BoundingBox span = Span(face);
        const bool isNear = Meets(span, all) && std::any_of(contacts.begin(), contacts.end(),
                                                            [&span](const BoundingBox& b) { return Meets(span, b); });
        if (!isNear) {
            others.push_back({face, span});
            continue;
        }
        faces.push_back(face);
        Include(reach, span);
        ForEachBoundaryEdge(face, [&corners](const EdgeNode* e) {
            corners.insert(e->startPoint);
            corners.insert(e->endPoint);
        });
    }
    near.nearCount = faces.size();
    for (const auto& [face, span] : others) {
        if (!Meets(span, reach)) continue;
        bool shares = false;
        ForEachBoundaryEdge(face, [&](const EdgeNode* e) {
            shares = shares || corners.count(e->startPoint) || corners.count(e->endPoint);
        });
        if (shares) faces.push_back(face);
    }
    return near;
}

namespace {

// Whether a face stands three times or more among them: its boundary passes
// the corner more than once.
bool SomeFaceThrice(std::vector<int32_t>& faces) {
    std::sort(faces.begin(), faces.end());
    for (size_t i = 2; i < faces.size(); ++i)
        if (faces[i] == faces[i - 2]) return true;
    return false;
}

// Whether faces f and g lie on each other round the corner: the far ends of
// the edges each has there lie within the tolerance of the other's plane.
bool OnEachOther(const FaceNode* f, const FaceNode* g, const PointNode* corner, Extended tolerance) {
    const Vector3 m = Unit(f->plane.normal), n = Unit(g->plane.normal);
    bool near = true;
    for (const auto& [face, other] : {std::pair{f, n}, std::pair{g, m}})
        ForEachBoundaryEdge(face, [&](const EdgeNode* e) {
            if (e->startPoint != corner && e->endPoint != corner) return;
            const PointNode* far = e->startPoint == corner ? e->endPoint : e->startPoint;
            near = near && std::fabs(VecDot(other, far->position - corner->position)) <= tolerance;
        });
    return near;
}

// The fans of one shell round the corner (their faces' indices each), less
// the groups they form where fans lie on each other or hold one face: a shell
// touching itself there, its fans apart, adds none; a sheet doubled there, or
// a face that passes the corner in two fans, adds one.
long FoldedFans(const std::vector<std::vector<int32_t>>& fans, const std::vector<FaceNode*>& faces,
                const PointNode* corner, Extended tolerance) {
    std::vector<int32_t> group(fans.size());
    std::iota(group.begin(), group.end(), 0);
    for (size_t a = 0; a < fans.size(); ++a)
        for (size_t b = a + 1; b < fans.size(); ++b)
            for (const int32_t f : fans[a])
                for (const int32_t g : fans[b])
                    if (f == g || OnEachOther(faces[size_t(f)], faces[size_t(g)], corner, tolerance))
                        group[size_t(RootOf(group, int32_t(a)))] = RootOf(group, int32_t(b));
    long groups = 0;
    for (size_t a = 0; a < fans.size(); ++a) groups += RootOf(group, int32_t(a)) == int32_t(a);
    return long(fans.size()) - groups;
}

// The fans at one corner, as (shell, root, face) sorted: each shell's folded
// fans added to `extra`.
void AddFoldedFans(const std::vector<std::tuple<int32_t, int32_t, int32_t>>& fans,
                   const std::vector<FaceNode*>& faces, const PointNode* corner, Extended tolerance,
                   std::vector<long>& extra) {
    for (size_t i = 0; i < fans.size();) {
        std::vector<std::vector<int32_t>> ofShell;
        size_t j = i;
        for (; j < fans.size() && std::get<0>(fans[j]) == std::get<0>(fans[i]); ++j) {
            if (j == i || std::get<1>(fans[j]) != std::get<1>(fans[j - 1])) ofShell.emplace_back();
            ofShell.back().push_back(std::get<2>(fans[j]));
        }
        if (ofShell.size() > 1) extra[size_t(std::get<0>(fans[i]))] += FoldedFans(ofShell, faces, corner, tolerance);
        i = j;
    }
}

// Per shell, the fans of its faces round each corner folded onto others
// (FoldedFans), summed: a closed surface whose every edge joins two faces that
// agree has V - E + F - H odd just when this sum is, for the surface cut apart
// at those corners, and where its fans lie apart, counts an even number. Nothing
// where an edge at a corner bounds other than two of the faces, or a face's
// boundary passes the corner more than once and may stand in two fans: the
// sum tells nothing there.
std::optional<std::vector<long>> ExtraFans(const std::vector<FaceNode*>& faces, const FaceShells& shells,
                                           const AddressSet<PointNode>& corners, Extended tolerance) {
    using Use = std::tuple<std::uintptr_t, std::uintptr_t, int32_t>;  // corner, edge, face
    std::vector<Use> uses;
    for (int32_t f = 0; f < int32_t(faces.size()); ++f) {
        if (shells.shell[f] < 0) continue;
        ForEachBoundaryEdge(faces[f], [&](const EdgeNode* e) {
            for (const PointNode* p : {e->startPoint, e->endPoint})
                if (corners.count(p)) uses.emplace_back(std::uintptr_t(p), std::uintptr_t(e), f);
        });
    }
    std::sort(uses.begin(), uses.end());
    std::vector<long> extra(size_t(shells.count), 0);
    std::vector<int32_t> parent(faces.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<int32_t> facesAt;
    for (size_t k = 0; k < uses.size();) {
        size_t end = k;
        while (end < uses.size() && std::get<0>(uses[end]) == std::get<0>(uses[k])) ++end;
        facesAt.clear();
        for (size_t i = k; i < end; ++i) facesAt.push_back(std::get<2>(uses[i]));
        if (SomeFaceThrice(facesAt)) return std::nullopt;
        for (size_t i = k; i < end;) {
            size_t j = i;
            while (j < end && std::get<1>(uses[j]) == std::get<1>(uses[i])) ++j;
            if (j - i != 2) return std::nullopt;
            parent[RootOf(parent, std::get<2>(uses[i]))] = RootOf(parent, std::get<2>(uses[i + 1]));
            i = j;
        }
        // Each shell's fans, by their roots, with their faces.
        std::vector<std::tuple<int32_t, int32_t, int32_t>> fans;  // shell, root, face
        for (size_t i = k; i < end; ++i) {
            const int32_t f = std::get<2>(uses[i]);
            fans.push_back({shells.shell[f], RootOf(parent, f), f});
        }
        std::sort(fans.begin(), fans.end());
        fans.erase(std::unique(fans.begin(), fans.end()), fans.end());
        AddFoldedFans(fans, faces, reinterpret_cast<const PointNode*>(std::get<0>(uses[k])), tolerance, extra);
        for (size_t i = k; i < end; ++i) parent[std::get<2>(uses[i])] = std::get<2>(uses[i]);
        k = end;
    }
    return extra;
}

}  // namespace

bool FacesNearJoinClosedShells(const FacesNearContacts& near, Extended pointTolerance) {
    const std::vector<FaceNode*>& faces = near.faces;
    const size_t nearCount = near.nearCount;
    if (nearCount == 0) return true;
    if (TwoFacesFoldedInASeam(faces)) return false;
    const FaceShells shells = GroupFacesIntoShells(faces, pointTolerance, nearCount);
    if (std::any_of(shells.shell.begin(), shells.shell.begin() + nearCount, [](int32_t s) { return s < 0; }))
        return false;
    const std::optional<std::vector<long>> extra = ExtraFans(faces, shells, near.corners, pointTolerance);
    if (!extra) return EveryFaceJoinsAClosedShell(pointTolerance);
    return std::all_of(extra->begin(), extra->end(), [](long n) { return n % 2 == 0; });
}

}  // namespace kiv
