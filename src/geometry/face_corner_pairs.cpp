#include "geometry/face_corner_pairs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/edge_face_lists.h"
#include "core/list.h"

namespace kiv {

namespace {

struct Spoke {
    int use;  // the index of the use or edge
    Extended angle;
    const EdgeNode* edge;
    bool slitAfter = false;  // the next spoke is another edge in its direction, a slit between them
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

// How far from the point a probe may go and still meet no edge but the
// point's own: a quarter of the nearest of everything else, an edge of its
// own counting by its length.
template <class Own>
Extended ProbeReach(const FacePlanePoint& from, const std::vector<const EdgeNode*>& edges, const Vector3& normal,
                    Own own) {
    Extended nearest = INFINITY;
    for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
        const FacePlanePoint a = OnFacePlane(edges[i]->startPoint->position, normal);
        const FacePlanePoint b = OnFacePlane(edges[i]->endPoint->position, normal);
        nearest = std::min(nearest, own(i) ? std::hypot(b.u - a.u, b.v - a.v) : DistanceToSegment(from, a, b));
    }
    return nearest / 4;
}

// Closer than this, the rounding of their far ends may have parted two edges
// that leave in one direction.
constexpr Extended OneDirection = 1e-12L;
// A sector at least this wide is probed; a thinner one, a sliver cut up to
// the corner, takes the other side of its neighbours.
constexpr Extended ProbedSector = Epsilon;

bool InsideEdges(const FacePlanePoint& point, const std::vector<const EdgeNode*>& edges, const Vector3& normal);

// The unit direction from the edge into the face it bounds, square to the
// edge in the face's plane; zero where the face is too thin to probe there.
Vector3 IntoFace(const EdgeNode* edge, const FaceNode* face) {
    const Vector3& normal = face->plane.normal;
    const Vector3& a = edge->startPoint->position;
    const Vector3& b = edge->endPoint->position;
    Vector3 across = Cross(normal, b - a);
    const Extended length = VecLength(across);
    if (!(length > 0)) return {};
    across = (1 / length) * across;
    std::vector<const EdgeNode*> boundary;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary) boundary.push_back(use->edge);
    const Vector3 middle = Midpoint(a, b);
    const Extended reach = ProbeReach(OnFacePlane(middle, normal), boundary, normal,
                                      [&](int i) { return boundary[static_cast<size_t>(i)] == edge; });
    if (!(reach > Epsilon * Epsilon)) return {};
    const Vector3 probe = middle + reach * across;
    return InsideEdges(OnFacePlane(probe, normal), boundary, normal) ? across : -across;
}

// The component of the normal along the axis the face is seen along.
Extended SteepestComponent(const Vector3& n) {
    const Extended ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (ax >= ay && ax >= az) return n.x;
    return ay >= az ? n.y : n.z;
}

// How far the other face at the edge leans to the left of the edge leaving
// the corner, left as the spokes' angles turn; NaN where that face is not known.
Extended Lean(const EdgeNode* edge, const PointNode* corner, const FaceNode* face, const Vector3& normal) {
    const FaceNode* other = edge->face1 == face ? edge->face2 : edge->face1;
    if (!face || !other || other == face || (edge->face1 != face && edge->face2 != face)) return NAN;
    const Vector3 into = IntoFace(edge, other);
    const Vector3 left = Cross(normal, FarEnd(edge, corner)->position - corner->position);
    if (VecLength(into) == 0 || VecLength(left) == 0) return NAN;
    const Extended lean = VecDot(into, left) / VecLength(left);
    return SteepestComponent(normal) < 0 ? -lean : lean;
}

// Two edges of the face leaving the corner in one direction bound a slit of
// no width, as where a solid's edge lies on the face: each goes with the
// side its other face leans to. False where that does not tell them apart.
bool OrderTwins(Spoke& first, Spoke& second, const PointNode* corner, const FaceNode* face, const Vector3& normal) {
    const Extended a = Lean(first.edge, corner, face, normal), b = Lean(second.edge, corner, face, normal);
    if (!(std::fabs(a - b) > OneDirection)) return false;
    if (a > b) std::swap(first, second);
    first.slitAfter = true;
    return true;
}

// The corner's boundary edges by their direction around it; false when one
// is of no length or two other than a seam or, where the face is given, a
// slit leave in one direction.
bool SortedSpokes(const PointNode* corner, const std::vector<int>& atCorner,
                  const std::vector<const EdgeNode*>& edges, const Vector3& normal, const FaceNode* face,
                  std::vector<Spoke>& spokes) {
    const FacePlanePoint c = OnFacePlane(corner->position, normal);
    for (int i : atCorner) {
        const EdgeNode* edge = edges[i];
        const FacePlanePoint far = OnFacePlane(FarEnd(edge, corner)->position, normal);
        if (edge->startPoint == edge->endPoint || (far.u == c.u && far.v == c.v)) return false;
        spokes.push_back({i, std::atan2(far.v - c.v, far.u - c.u), edge});
    }
    // The first of two twins meets the sector clockwise of them: the region to
    // the right of the edge at its start, to the left at its end. Ordered one
    // way at the start and the other at the end, each use stays with one region.
    std::sort(spokes.begin(), spokes.end(), [corner](const Spoke& a, const Spoke& b) {
        if (a.angle != b.angle || !Seam(a, b) || a.use == b.use) return a.angle < b.angle;
        return (a.edge->startPoint == corner) == (a.use < b.use);
    });
    for (size_t k = 0; k + 1 < spokes.size(); ++k) {
        if (spokes[k + 1].angle - spokes[k].angle >= OneDirection || Seam(spokes[k], spokes[k + 1])) continue;
        const bool third = (k > 0 && spokes[k].angle - spokes[k - 1].angle < OneDirection) ||
                           (k + 2 < spokes.size() && spokes[k + 2].angle - spokes[k + 1].angle < OneDirection);
        if (!face || third || !OrderTwins(spokes[k], spokes[k + 1], corner, face, normal)) return false;
    }
    return spokes.size() % 2 == 0 &&
           spokes.front().angle + 2 * std::numbers::pi_v<Extended> - spokes.back().angle >= OneDirection;
}

// The edge from a to b meets the ray from the point towards rising u.
bool CrossesRay(const FacePlanePoint& point, const FacePlanePoint& a, const FacePlanePoint& b) {
    return (a.v > point.v) != (b.v > point.v) && point.u < a.u + (point.v - a.v) * (b.u - a.u) / (b.v - a.v);
}

bool InsideEdges(const FacePlanePoint& point, const std::vector<const EdgeNode*>& edges, const Vector3& normal) {
    bool inside = false;
    for (const EdgeNode* e : edges)
        if (CrossesRay(point, OnFacePlane(e->startPoint->position, normal), OnFacePlane(e->endPoint->position, normal)))
            inside = !inside;
    return inside;
}

}  // namespace

bool InsideBoundary(const FacePlanePoint& point, const std::vector<EdgeUseNode*>& uses, const Vector3& normal) {
    bool inside = false;
    for (const EdgeUseNode* use : uses) {
        if (use->orientation != UseBoundary) continue;
        const FacePlanePoint a = OnFacePlane(use->edge->startPoint->position, normal);
        const FacePlanePoint b = OnFacePlane(use->edge->endPoint->position, normal);
        if (CrossesRay(point, a, b)) inside = !inside;
    }
    return inside;
}

bool SectorAtCorner(const FaceNode* face, const PointNode* corner, const EdgeNode* e1, const EdgeNode* e2,
                    const Vector3& normal, CornerSector& sector) {
    constexpr Extended Turn = 2 * std::numbers::pi_v<Extended>;
    std::vector<const EdgeNode*> edges;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary && use->edge) edges.push_back(use->edge);
    const FacePlanePoint c = OnFacePlane(corner->position, normal);
    const FacePlanePoint f1 = OnFacePlane(FarEnd(e1, corner)->position, normal);
    const FacePlanePoint f2 = OnFacePlane(FarEnd(e2, corner)->position, normal);
    const Extended a1 = std::atan2(f1.v - c.v, f1.u - c.u), a2 = std::atan2(f2.v - c.v, f2.u - c.u);
    const Extended ccw = a2 >= a1 ? a2 - a1 : a2 - a1 + Turn;
    if (!(ccw >= ProbedSector && Turn - ccw >= ProbedSector)) return false;
    const auto atCorner = [&edges, e1, e2](int i) { return edges[size_t(i)] == e1 || edges[size_t(i)] == e2; };
    const Extended reach = ProbeReach(c, edges, normal, atCorner);
    if (!(reach > Epsilon * Epsilon)) return false;
    const Extended middle = a1 + ccw / 2;
    const bool inside = InsideEdges({c.u + reach * std::cos(middle), c.v + reach * std::sin(middle)}, edges, normal);
    sector = inside ? CornerSector{a1, ccw, reach} : CornerSector{a2, Turn - ccw, reach};
    return true;
}

bool PairEdgesAtCorner(const PointNode* corner, const std::vector<int>& atCorner,
                       const std::vector<const EdgeNode*>& edges, const Vector3& normal,
                       std::vector<std::pair<int, int>>& pairs, bool acrossOutside, const FaceNode* face) {
    std::vector<Spoke> spokes;
    if (!SortedSpokes(corner, atCorner, edges, normal, face, spokes)) return false;
    const FacePlanePoint c = OnFacePlane(corner->position, normal);
    const Extended reach = ProbeReach(c, edges, normal, [&atCorner](int i) {
        return std::find(atCorner.begin(), atCorner.end(), i) != atCorner.end();
    });
    const size_t n = spokes.size();
    // Per sector: 1 inside, 0 outside, -1 too thin to probe.
    std::vector<int> side(n, -1);
    for (size_t k = 0; k < n; ++k) {
        const Extended next = k + 1 < n ? spokes[k + 1].angle : spokes[0].angle + 2 * std::numbers::pi_v<Extended>;
        const Extended middle = (spokes[k].angle + next) / 2;
        if (Seam(spokes[k], spokes[(k + 1) % n]) || spokes[k].slitAfter) side[k] = 0;
        else if (next - spokes[k].angle >= ProbedSector)
            side[k] = InsideEdges({c.u + reach * std::cos(middle), c.v + reach * std::sin(middle)}, edges, normal);
    }
    // Inside and outside take turns around a clear corner: one sector known
    // tells the others, and those probed must agree with it. A sector too
    // thin to probe is a sliver cut into the face; where the face itself is
    // that thin, which sliver goes on into which is not clear.
    const auto known = std::find_if(side.begin(), side.end(), [](int s) { return s >= 0; });
    if (known == side.end()) return false;
    const size_t k0 = static_cast<size_t>(known - side.begin());
    std::vector<bool> inside(n);
    for (size_t k = 0; k < n; ++k) {
        inside[k] = (side[k0] == 1) != ((k + n - k0) % 2 == 1);
        if (side[k] >= 0 ? inside[k] != (side[k] == 1) : inside[k]) return false;
    }
    for (size_t k = 0; k < n; ++k)
        if (inside[k] != acrossOutside) pairs.emplace_back(spokes[k].use, spokes[(k + 1) % n].use);
    return true;
}

bool PairUsesAtCorner(const PointNode* corner, const std::vector<int>& atCorner,
                      const std::vector<EdgeUseNode*>& faceUses, const Vector3& normal,
                      std::vector<std::pair<int, int>>& pairs, const FaceNode* face) {
    // The boundary uses' edges, in the same order.
    std::vector<const EdgeNode*> edges;
    std::vector<int> edgeOf(faceUses.size(), -1), useOf;
    for (int i = 0; i < static_cast<int>(faceUses.size()); ++i) {
        if (faceUses[i]->orientation != UseBoundary) continue;
        edgeOf[i] = static_cast<int>(edges.size());
        useOf.push_back(i);
        edges.push_back(faceUses[i]->edge);
    }
    std::vector<int> edgesAtCorner;
    for (int i : atCorner)
        if (edgeOf[i] >= 0) edgesAtCorner.push_back(edgeOf[i]);
    const size_t before = pairs.size();
    if (!PairEdgesAtCorner(corner, edgesAtCorner, edges, normal, pairs, false, face)) return false;
    for (size_t k = before; k < pairs.size(); ++k) pairs[k] = {useOf[pairs[k].first], useOf[pairs[k].second]};
    return true;
}

namespace {

// The ends at a corner passed more than once, ends[from] to ends[to - 1],
// linked in the pairs that bound one corner of the face; false where two of
// them are one edge's or the corner is not clear.
bool LinkCornerPassedTwice(const FaceNode* face, const std::vector<EdgeUseNode*>& uses, int from, int to,
                           UseEndLinks& links) {
    const PointNode* corner = links.ends[from].first;
    links.atCorner.clear();
    links.edges.clear();
    for (int e = from; e < to; ++e) {
        links.atCorner.push_back(links.ends[e].second / 2);
        links.edges.push_back(uses[links.ends[e].second / 2]->edge);
    }
    std::sort(links.edges.begin(), links.edges.end(), std::less<const EdgeNode*>());
    if (std::adjacent_find(links.edges.begin(), links.edges.end()) != links.edges.end()) return false;
    links.pairs.clear();
    if (!PairUsesAtCorner(corner, links.atCorner, uses, face->plane.normal, links.pairs, face)) return false;
    const auto endAt = [&](int use) { return 2 * use + (uses[use]->edge->startPoint == corner ? 0 : 1); };
    for (const auto& [a, b] : links.pairs) {
        links.onward[endAt(a)] = endAt(b);
        links.onward[endAt(b)] = endAt(a);
    }
    return true;
}

}  // namespace

bool LinkUseEnds(const FaceNode* face, const std::vector<EdgeUseNode*>& uses, UseEndLinks& links) {
    const int n = static_cast<int>(uses.size());
    links.ends.clear();
    for (int k = 0; k < 2 * n; ++k) {
        const EdgeNode* e = uses[k / 2]->edge;
        if (e->startPoint == e->endPoint) return false;
        links.ends.push_back({k % 2 == 0 ? e->startPoint : e->endPoint, k});
    }
    std::sort(links.ends.begin(), links.ends.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? std::less<const PointNode*>()(a.first, b.first) : a.second < b.second;
    });
    links.onward.assign(2 * n, -1);
    links.passedTwice = false;
    for (int from = 0; from < 2 * n;) {
        int to = from + 1;
        while (to < 2 * n && links.ends[to].first == links.ends[from].first) ++to;
        if ((to - from) % 2 != 0) return false;
        if (to - from == 2) {
            links.onward[links.ends[from].second] = links.ends[from + 1].second;
            links.onward[links.ends[from + 1].second] = links.ends[from].second;
        } else {
            links.passedTwice = true;
            if (!LinkCornerPassedTwice(face, uses, from, to, links)) return false;
        }
        from = to;
    }
    return true;
}

}  // namespace kiv
