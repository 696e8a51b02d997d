#include "kernel/boolean_region_corners.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kiv {

namespace {

struct Spoke {
    int use;
    Extended angle;
    const EdgeNode* edge;
};

// Two uses of one edge leave the corner together where two regions of the
// face meet along it: nothing lies between them.
bool Seam(const Spoke& a, const Spoke& b) { return a.edge == b.edge; }

Extended DistanceToSegment(const FacePlanePoint& p, const FacePlanePoint& a, const FacePlanePoint& b) {
    const Extended du = b.u - a.u, dv = b.v - a.v;
    const Extended squared = du * du + dv * dv;
    Extended t = squared > 0 ? ((p.u - a.u) * du + (p.v - a.v) * dv) / squared : 0;
    t = std::clamp(t, Extended(0), Extended(1));
    return std::hypot(p.u - (a.u + t * du), p.v - (a.v + t * dv));
}

const PointNode* FarEnd(const EdgeNode* edge, const PointNode* corner) {
    return edge->startPoint == corner ? edge->endPoint : edge->startPoint;
}

// How far from the corner a probe may go and still meet no edge but the
// corner's own: a quarter of the nearest of everything else.
Extended ProbeReach(const PointNode* corner, const std::vector<int>& atCorner,
                    const std::vector<EdgeUseNode*>& faceUses, const Vector3& normal) {
    const FacePlanePoint c = OnFacePlane(corner->position, normal);
    Extended nearest = INFINITY;
    for (int i = 0; i < static_cast<int>(faceUses.size()); ++i) {
        const EdgeNode* edge = faceUses[i]->edge;
        if (faceUses[i]->orientation != UseBoundary) continue;
        const FacePlanePoint a = OnFacePlane(edge->startPoint->position, normal);
        const FacePlanePoint b = OnFacePlane(edge->endPoint->position, normal);
        const bool own = std::find(atCorner.begin(), atCorner.end(), i) != atCorner.end();
        nearest = std::min(nearest, own ? std::hypot(b.u - a.u, b.v - a.v) : DistanceToSegment(c, a, b));
    }
    return nearest / 4;
}

// The corner's boundary edges by their direction around it; false when one
// is of no length or two other than a seam leave in one direction.
bool SortedSpokes(const PointNode* corner, const std::vector<int>& atCorner,
                  const std::vector<EdgeUseNode*>& faceUses, const Vector3& normal, std::vector<Spoke>& spokes) {
    const FacePlanePoint c = OnFacePlane(corner->position, normal);
    for (int i : atCorner) {
        const EdgeUseNode* use = faceUses[i];
        if (use->orientation != UseBoundary) continue;
        const FacePlanePoint far = OnFacePlane(FarEnd(use->edge, corner)->position, normal);
        if (use->edge->startPoint == use->edge->endPoint || (far.u == c.u && far.v == c.v)) return false;
        spokes.push_back({i, std::atan2(far.v - c.v, far.u - c.u), use->edge});
    }
    // The first of two twins meets the sector clockwise of them: the region to
    // the right of the edge at its start, to the left at its end. Ordered one
    // way at the start and the other at the end, each use stays with one region.
    std::sort(spokes.begin(), spokes.end(), [corner](const Spoke& a, const Spoke& b) {
        if (a.angle != b.angle || !Seam(a, b) || a.use == b.use) return a.angle < b.angle;
        return (a.edge->startPoint == corner) == (a.use < b.use);
    });
    for (size_t k = 0; k + 1 < spokes.size(); ++k)
        if (spokes[k + 1].angle - spokes[k].angle < Epsilon && !Seam(spokes[k], spokes[k + 1])) return false;
    return spokes.size() % 2 == 0 &&
           spokes.front().angle + 2 * std::numbers::pi_v<Extended> - spokes.back().angle >= Epsilon;
}

}  // namespace

bool InsideBoundary(const FacePlanePoint& point, const std::vector<EdgeUseNode*>& uses, const Vector3& normal) {
    bool inside = false;
    for (const EdgeUseNode* use : uses) {
        if (use->orientation != UseBoundary) continue;
        const FacePlanePoint a = OnFacePlane(use->edge->startPoint->position, normal);
        const FacePlanePoint b = OnFacePlane(use->edge->endPoint->position, normal);
        if ((a.v > point.v) != (b.v > point.v) && point.u < a.u + (point.v - a.v) * (b.u - a.u) / (b.v - a.v))
            inside = !inside;
    }
    return inside;
}

bool PairUsesAtCorner(const PointNode* corner, const std::vector<int>& atCorner,
                      const std::vector<EdgeUseNode*>& faceUses, const Vector3& normal,
                      std::vector<std::pair<int, int>>& pairs) {
    std::vector<Spoke> spokes;
    if (!SortedSpokes(corner, atCorner, faceUses, normal, spokes)) return false;
    const Extended reach = ProbeReach(corner, atCorner, faceUses, normal);
    const FacePlanePoint c = OnFacePlane(corner->position, normal);
    const size_t n = spokes.size();
    std::vector<bool> inside(n);
    for (size_t k = 0; k < n; ++k) {
        const Extended next = k + 1 < n ? spokes[k + 1].angle : spokes[0].angle + 2 * std::numbers::pi_v<Extended>;
        const Extended middle = (spokes[k].angle + next) / 2;
        inside[k] = !Seam(spokes[k], spokes[(k + 1) % n]) &&
                    InsideBoundary({c.u + reach * std::cos(middle), c.v + reach * std::sin(middle)}, faceUses, normal);
    }
    // Inside and outside take turns around a clear corner.
    for (size_t k = 0; k < n; ++k)
        if (inside[k] == inside[(k + 1) % n]) return false;
    for (size_t k = 0; k < n; ++k)
        if (inside[k]) pairs.emplace_back(spokes[k].use, spokes[(k + 1) % n].use);
    return true;
}

}  // namespace kiv
