#include "kernel/boolean_reorganisation_regions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/list.h"
#include "core/union_roots.h"
#include "core/model_state.h"
#include "geometry/face_corner_pairs.h"
#include "kernel/boolean_reorganisation_edits.h"

namespace kiv {

namespace {

struct Region {
    std::vector<EdgeUseNode*> uses;
    int owner = -1;  // the outer region holding this one as a hole, -1 when outer
};

// Where a point node's uses start, and how many of them bound the face.
struct UsesAtPoint {
    int first = 0;
    int boundary = 0;
};

// One end of one use: end k of use k / 2.
struct UseEnd {
    const PointNode* point;
    int k;
};

// Buffers kept from face to face: most faces are one region, and a run asks
// every face of the result.
struct RegionScratch {
    std::vector<EdgeUseNode*> uses;
    std::vector<int> parent;
    std::vector<UseEnd> ends;
    std::vector<UsesAtPoint> atEnd;  // by k
    std::vector<int> regionOfRoot;
};

const PointNode* EndOf(const EdgeUseNode* use, int end) { return end == 0 ? use->edge->startPoint : use->edge->endPoint; }

// For each use end, the first use ending at its point node and how many use
// ends there bound the face; the point nodes sorted, not hashed.
void GroupEndsByPoint(RegionScratch& s) {
    const int n = static_cast<int>(s.uses.size());
    s.ends.clear();
    for (int k = 0; k < 2 * n; ++k) s.ends.push_back({EndOf(s.uses[k / 2], k % 2), k});
    std::sort(s.ends.begin(), s.ends.end(), [](const UseEnd& a, const UseEnd& b) {
        return a.point != b.point ? std::less<const PointNode*>()(a.point, b.point) : a.k < b.k;
    });
    s.atEnd.assign(2 * n, UsesAtPoint{});
    for (size_t from = 0; from < s.ends.size();) {
        size_t to = from;
        UsesAtPoint here{s.ends[from].k / 2, 0};
        for (; to < s.ends.size() && s.ends[to].point == s.ends[from].point; ++to)
            if (s.uses[s.ends[to].k / 2]->orientation == UseBoundary) ++here.boundary;
        for (size_t e = from; e < to; ++e) s.atEnd[s.ends[e].k] = here;
        from = to;
    }
}

// The uses grouped by shared point nodes, in the order they first appear;
// empty when they form one region. At a corner where regions only touch, the
// uses join in the pairs that go on into one region.
std::vector<Region> SeparateRegions(FaceNode* face) {
    static thread_local RegionScratch s;
    std::vector<EdgeUseNode*>& uses = s.uses;
    uses.clear();
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) uses.push_back(use);
    std::vector<int>& parent = s.parent;
    parent.resize(uses.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto unite = [&parent](int a, int b) { parent[RootOf(parent, a)] = RootOf(parent, b); };
    GroupEndsByPoint(s);
    std::vector<const PointNode*> corners;
    for (int k = 0; k < 2 * static_cast<int>(uses.size()); ++k) {
        const int i = k / 2;
        const PointNode* p = EndOf(uses[i], k % 2);
        const UsesAtPoint& here = s.atEnd[k];
        if (here.boundary <= 2) unite(i, here.first);
        else if (here.first == i && (corners.empty() || corners.back() != p)) corners.push_back(p);
    }
    for (const PointNode* corner : corners) {
        std::vector<int> atCorner;
        for (int i = 0; i < static_cast<int>(uses.size()); ++i)
            if (uses[i]->edge->startPoint == corner || uses[i]->edge->endPoint == corner) atCorner.push_back(i);
        std::vector<std::pair<int, int>> pairs;
        if (PairUsesAtCorner(corner, atCorner, uses, face->plane.normal, pairs))
            for (const auto& [a, b] : pairs) unite(a, b);
        else
            for (int i : atCorner) unite(i, atCorner.front());
    }
    const int root = uses.empty() ? 0 : RootOf(parent, 0);
    bool one = true;
    for (int i = 1; i < static_cast<int>(uses.size()) && one; ++i) one = RootOf(parent, i) == root;
    if (one) return {};
    std::vector<Region> regions;
    s.regionOfRoot.assign(uses.size(), -1);
    for (int i = 0; i < static_cast<int>(uses.size()); ++i) {
        int& region = s.regionOfRoot[RootOf(parent, i)];
        if (region < 0) {
            region = static_cast<int>(regions.size());
            regions.emplace_back();
        }
        regions[region].uses.push_back(uses[i]);
    }
    return regions;
}

bool Inside(const Vector3& point, const Region& region, const Vector3& normal) {
    return InsideBoundary(OnFacePlane(point, normal), region.uses, normal);
}

// How many regions each point node and each edge bound.
struct RegionCounts {
    std::unordered_map<const PointNode*, int> atPoint;
    std::unordered_map<const EdgeNode*, int> alongEdge;
};

RegionCounts CountRegions(const std::vector<Region>& regions) {
    RegionCounts count;
    for (const Region& region : regions) {
        std::unordered_set<const PointNode*> own;
        for (const EdgeUseNode* use : region.uses) {
            ++count.alongEdge[use->edge];
            for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint})
                if (own.insert(p).second) ++count.atPoint[p];
        }
    }
    return count;
}

Vector3 EdgeMiddle(const EdgeUseNode* use) {
    return Midpoint(use->edge->startPoint->position, use->edge->endPoint->position);
}

// A point of the region that no other region shares, so that it lies inside
// or outside each of them; for a region touching others at all its corners,
// the middle of a boundary edge of its own, not of one along which it meets
// another region; else of its first boundary edge.
Vector3 Probe(const Region& region, const RegionCounts& regions) {
    for (const EdgeUseNode* use : region.uses)
        for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint})
            if (regions.atPoint.at(p) == 1) return p->position;
    const EdgeUseNode* first = nullptr;
    for (const EdgeUseNode* use : region.uses) {
        if (use->orientation != UseBoundary) continue;
        if (regions.alongEdge.at(use->edge) == 1) return EdgeMiddle(use);
        if (!first) first = use;
    }
    if (first) return EdgeMiddle(first);
    return region.uses.front()->edge->startPoint->position;
}

// A loop inside an odd number of others is a hole of the innermost of them;
// inside an even number it bounds a region of its own, an island in a hole
// (a lid's underside seen through the hole of the face it rests on).
void AssignHoles(std::vector<Region>& regions, const Vector3& normal) {
    const RegionCounts counts = CountRegions(regions);
    const size_t n = regions.size();
    std::vector<std::vector<int>> around(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3 probe = Probe(regions[i], counts);
        for (size_t j = 0; j < n; ++j)
            if (j != i && Inside(probe, regions[j], normal)) around[i].push_back(static_cast<int>(j));
    }
    // Equal loops seem to lie inside each other: neither holds the other.
    std::vector<std::vector<int>> holders(n);
    for (size_t i = 0; i < n; ++i)
        for (int j : around[i])
            if (std::find(around[j].begin(), around[j].end(), static_cast<int>(i)) == around[j].end())
                holders[i].push_back(j);
    for (size_t i = 0; i < n; ++i) {
        if (holders[i].size() % 2 == 0) continue;
        const auto innermost = std::max_element(holders[i].begin(), holders[i].end(), [&](int a, int b) {
            return holders[a].size() < holders[b].size();
        });
        if (holders[*innermost].size() % 2 == 0) regions[i].owner = *innermost;
    }
}

FaceNode* NewFaceLike(const FaceNode* face) {
    ModelState& m = model();
    FaceNode* made = NewNode<FaceNode>();
    made->colour = face->colour;
    made->plane = face->plane;
    Append(made, m.FaceListHead, m.FaceListTail);
    ++m.FaceCount;
    return made;
}

// The outer loop alone decides: a hole's edges come from whatever cut it.
bool MostlyTurned(const Region& outer, const UseSet& turned) {
    size_t from = 0;
    for (const EdgeUseNode* use : outer.uses)
        if (turned.count(use)) ++from;
    return 2 * from > outer.uses.size();
}

}  // namespace

void SplitSeparateRegions(FaceNode* face, const UseSet& turned) {
    std::vector<Region> regions = SeparateRegions(face);
    if (regions.size() < 2) return;
    AssignHoles(regions, face->plane.normal);
    const Plane original = face->plane;
    const Plane turnedPlane{-original.normal, -original.d};
    std::vector<FaceNode*> faceOf(regions.size(), nullptr);
    bool firstOuter = true;
    for (size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].owner >= 0) continue;
        faceOf[i] = firstOuter ? face : NewFaceLike(face);
        faceOf[i]->plane = MostlyTurned(regions[i], turned) ? turnedPlane : original;
        firstOuter = false;
    }
    for (size_t i = 0; i < regions.size(); ++i) {
        FaceNode* into = faceOf[regions[i].owner >= 0 ? regions[i].owner : static_cast<int>(i)];
        if (!into || into == face) continue;
        for (EdgeUseNode* use : regions[i].uses) MoveEdgeUse(use, face, into);
    }
}

}  // namespace kiv
