#include "kernel/boolean_reorganisation_regions.h"

#include <cmath>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "kernel/boolean_reorganisation_edits.h"

namespace kiv {

namespace {

struct Region {
    std::vector<EdgeUseNode*> uses;
    int owner = -1;  // the outer region holding this one as a hole, -1 when outer
};

int Root(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

// The uses grouped by shared point nodes, in the order they first appear.
std::vector<Region> ConnectedRegions(FaceNode* face) {
    std::vector<EdgeUseNode*> uses;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) uses.push_back(use);
    std::vector<int> parent(uses.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::unordered_map<const PointNode*, int> firstAt;
    for (int i = 0; i < static_cast<int>(uses.size()); ++i)
        for (const PointNode* p : {uses[i]->edge->startPoint, uses[i]->edge->endPoint}) {
            const auto [at, fresh] = firstAt.emplace(p, i);
            if (!fresh) parent[Root(parent, i)] = Root(parent, at->second);
        }
    std::vector<Region> regions;
    std::unordered_map<int, size_t> regionOf;
    for (int i = 0; i < static_cast<int>(uses.size()); ++i) {
        const auto [at, fresh] = regionOf.emplace(Root(parent, i), regions.size());
        if (fresh) regions.emplace_back();
        regions[at->second].uses.push_back(uses[i]);
    }
    return regions;
}

// The two coordinates of the plane's projection that keep areas apart.
void Project(const Vector3& p, const Vector3& normal, Extended& u, Extended& v) {
    const Extended ax = fabsl(normal.x), ay = fabsl(normal.y), az = fabsl(normal.z);
    if (ax >= ay && ax >= az) u = p.y, v = p.z;
    else if (ay >= az) u = p.z, v = p.x;
    else u = p.x, v = p.y;
}

// Parity of the crossings of a ray from the point with the region's edges.
bool Inside(const Vector3& point, const Region& region, const Vector3& normal) {
    Extended pu, pv;
    Project(point, normal, pu, pv);
    bool inside = false;
    for (const EdgeUseNode* use : region.uses) {
        if (use->orientation != UseBoundary) continue;
        Extended au, av, bu, bv;
        Project(use->edge->startPoint->position, normal, au, av);
        Project(use->edge->endPoint->position, normal, bu, bv);
        if ((av > pv) != (bv > pv) && pu < au + (pv - av) * (bu - au) / (bv - av)) inside = !inside;
    }
    return inside;
}

void AssignHoles(std::vector<Region>& regions, const Vector3& normal) {
    for (size_t i = 0; i < regions.size(); ++i) {
        const Vector3& probe = regions[i].uses.front()->edge->startPoint->position;
        for (size_t j = 0; j < regions.size() && regions[i].owner < 0; ++j)
            if (j != i && Inside(probe, regions[j], normal)) regions[i].owner = static_cast<int>(j);
    }
    // A hole's owner that is a hole itself hands it to its own owner.
    for (Region& region : regions)
        for (int hops = 0; region.owner >= 0 && regions[region.owner].owner >= 0 && hops < 64; ++hops)
            region.owner = regions[region.owner].owner;
    // Owners still owned form a ring (equal loops seem to lie inside each
    // other): every region of it stands on its own.
    std::vector<size_t> inRing;
    for (size_t i = 0; i < regions.size(); ++i)
        if (regions[i].owner >= 0 && regions[regions[i].owner].owner >= 0) inRing.push_back(i);
    for (size_t i : inRing) regions[i].owner = -1;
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
    std::vector<Region> regions = ConnectedRegions(face);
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
