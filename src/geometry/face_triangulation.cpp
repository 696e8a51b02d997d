#include "geometry/face_triangulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

#include "core/list.h"
#include "core/vectors.h"
#include "geometry/face_loop_tracing.h"
#include "geometry/point_in_ring.h"

namespace kiv {

namespace {

using Loop = BoundaryLoop;

// Each boundary edge once; an edge the face uses twice bridges to a hole and
// encloses nothing. `asBuilt`: the edges a run under way has added are left out.
std::vector<const EdgeNode*> BoundaryEdges(const FaceNode* face, bool asBuilt) {
    std::unordered_map<const EdgeNode*, int> uses;
    std::vector<const EdgeNode*> order;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (use->orientation == UseInnerLine || !use->edge) continue;
        if (asBuilt && use->orientation != UseBoundary) continue;
        if (uses[use->edge]++ == 0) order.push_back(use->edge);
    }
    std::vector<const EdgeNode*> edges;
    for (const EdgeNode* e : order)
        if (uses[e] % 2 == 1 && e->startPoint != e->endPoint) edges.push_back(e);
    return edges;
}

Vector3 NewellNormal(const Loop& loop) {
    Vector3 n;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector3& p = loop[i]->position;
        const Vector3& q = loop[(i + 1) % loop.size()]->position;
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    return n;
}

// Two unit axes of the face's plane, turning positively about its normal.
void PlaneAxes(const std::vector<Loop>& loops, Vector3& u, Vector3& v) {
    Vector3 n;
    for (const Loop& loop : loops) {
        const Vector3 m = NewellNormal(loop);
        if (VecLength(m) > VecLength(n)) n = m;
    }
    VecLinCombUnit(n, Vector3{}, n, 1, 0);
    const Vector3 axis = std::fabs(n.x) < 0.6L ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    VecCross(n, axis, u);
    VecLinCombUnit(u, Vector3{}, u, 1, 0);
    VecCross(n, u, v);
}

// Plane coordinates: double is ample for the turn tests and much faster.
using Real = double;
struct Flat {
    Real x = 0, y = 0;
};

struct Node {
    Flat p;
    Vector3 s;
    int prev = -1, next = -1;
    bool removed = false;
};

Real Cross(const Flat& a, const Flat& b, const Flat& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool SamePlace(const Flat& a, const Flat& b) { return a.x == b.x && a.y == b.y; }

bool InTriangle(const Flat& a, const Flat& b, const Flat& c, const Flat& p, Real slack = 0) {
    return Cross(a, b, p) >= -slack && Cross(b, c, p) >= -slack && Cross(c, a, p) >= -slack;
}

// Taken about the ring's first corner: about the origin, a small ring far
// from it would give its products' rounding, not its area.
Real SignedArea(const std::vector<Flat>& ring) {
    if (ring.empty()) return 0;
    const Flat& o = ring.front();
    Real sum = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Flat& p = ring[i];
        const Flat& q = ring[(i + 1) % ring.size()];
        sum += (p.x - o.x) * (q.y - o.y) - (q.x - o.x) * (p.y - o.y);
    }
    return sum / 2;
}

// A point just inside the ring beside its lowest leftmost corner (a convex
// one): unlike a corner, it is never on a loop that touches this one there.
Flat PointJustInside(const std::vector<Flat>& ring) {
    size_t k = 0;
    for (size_t i = 1; i < ring.size(); ++i)
        if (ring[i].x < ring[k].x || (ring[i].x == ring[k].x && ring[i].y < ring[k].y)) k = i;
    const Flat& v = ring[k];
    const Flat& a = ring[(k + ring.size() - 1) % ring.size()];
    const Flat& b = ring[(k + 1) % ring.size()];
    const Real la = std::hypot(a.x - v.x, a.y - v.y), lb = std::hypot(b.x - v.x, b.y - v.y);
    if (!(la > 0 && lb > 0)) return v;
    const Real step = 1e-6 * std::min(la, lb);
    return {v.x + step * ((a.x - v.x) / la + (b.x - v.x) / lb), v.y + step * ((a.y - v.y) / la + (b.y - v.y) / lb)};
}

class Clipper {
public:
    Clipper(std::vector<FaceTriangle>& out, const CancelCheck& cancelled, size_t corners)
        : out_(out), cancelled_(cancelled) {
        nodes_.reserve(corners);
    }

    // A ring of nodes in the given turning sense; the index of one of them.
    int AddRing(const std::vector<Flat>& ring, const Loop& loop, bool counterClockwise) {
        const bool flip = (SignedArea(ring) > 0) != counterClockwise;
        const int first = static_cast<int>(nodes_.size());
        const int n = static_cast<int>(ring.size());
        for (int k = 0; k < n; ++k) {
            const int i = flip ? n - 1 - k : k;
            Node node;
            node.p = ring[static_cast<size_t>(i)];
            node.s = loop[static_cast<size_t>(i)]->position;
            node.prev = first + (k + n - 1) % n;
            node.next = first + (k + 1) % n;
            nodes_.push_back(node);
        }
        return first;
    }

    // The outer ring's corners by place, so that a hole touching the boundary
    // joins it where they touch.
    void IndexCorners(int outer) {
        int i = outer;
        do {
            corners_.emplace(std::make_pair(At(i).p.x, At(i).p.y), i);
            i = Next(i);
        } while (i != outer);
    }

    // Joins the hole to the ring where it touches the outer boundary, else
    // through the outer vertex that its leftmost vertex sees; false when no
    // such vertex is found.
    bool Bridge(int outer, int hole) {
        const int m = Leftmost(hole);
        int i = hole;
        do {
            const auto shared = corners_.find({At(i).p.x, At(i).p.y});
            if (shared != corners_.end()) {
                Split(shared->second, i);
                return true;
            }
            i = Next(i);
        } while (i != hole);
        const int b = VisibleVertex(outer, At(m).p);
        if (b < 0) return false;
        Split(b, m);
        return true;
    }

    int Leftmost(int start) const {
        int best = start;
        for (int i = Next(start); i != start; i = Next(i))
            if (At(i).p.x < At(best).p.x || (At(i).p.x == At(best).p.x && At(i).p.y < At(best).p.y)) best = i;
        return best;
    }

    Real LeftmostX(int start) const { return At(Leftmost(start)).p.x; }

    // Where the ring crosses itself within a hair of one of its corners, as the
    // faces of a shell passing within a hair of itself do, the side crossed is
    // led through that corner and the sliver between is a triangle of its own:
    // it turns against the ring, so that the triangles still add up to the
    // face and run each of its sides. A node still in the ring.
    int TakeBackCrossings(int start) {
        const Real hair = 1e-5 * Extent();
        // Each lead-through takes a crossing away: no more rounds than corners.
        for (size_t round = Ring(start).size(); round > 0; --round) {
            const auto [v, p] = Crossing(Ring(start), hair);
            if (v < 0) break;
            start = LeadThrough(v, p);
        }
        return start;
    }

    // Clips the ring to triangles; false when it got stuck or was stopped.
    bool Clip(int start) {
        BuildGrid();
        int ear = start;
        int stop = ear;
        int steps = 0;
        bool filtered = false;
        while (Prev(ear) != Next(ear)) {
            if (++steps % 4096 == 0 && cancelled_ && cancelled_()) return false;
            const int a = Prev(ear);
            const int c = Next(ear);
            if (IsEar(a, ear, c)) {
                out_.push_back({At(a).s, At(ear).s, At(c).s});
                Remove(ear);
                // Most ears leave no needle: no list is made for them.
                ear = IsNeedleTip(a) || IsNeedleTip(c) ? CutNeedles(a, c) : Next(c);
                stop = ear;
                filtered = false;
                continue;
            }
            ear = c;
            if (ear != stop) continue;
            if (filtered) return false;
            ear = stop = Filter(ear);
            filtered = true;
        }
        out_.insert(out_.end(), slivers_.begin(), slivers_.end());
        return true;
    }

private:
    const Node& At(int i) const { return nodes_[static_cast<size_t>(i)]; }
    Node& At(int i) { return nodes_[static_cast<size_t>(i)]; }
    int Next(int i) const { return At(i).next; }
    int Prev(int i) const { return At(i).prev; }

    void Remove(int i) {
        At(Prev(i)).next = Next(i);
        At(Next(i)).prev = Prev(i);
        At(i).removed = true;
    }

    std::vector<int> Ring(int start) const {
        std::vector<int> ring{start};
        for (int i = Next(start); i != start; i = Next(i)) ring.push_back(i);
        return ring;
    }

    // A corner and a side as CrossesNear finds them; -1 where there is none.
    std::pair<int, int> Crossing(const std::vector<int>& ring, Real hair) const {
        for (const int v : ring)
            for (const int p : ring)
                if (CrossesNear(v, p, hair)) return {v, p};
        return {-1, -1};
    }

    // Corner v lies within a hair of the inside of side p, and a side at v
    // reaches across that side's line.
    bool CrossesNear(int v, int p, Real hair) const {
        const int q = Next(p);
        const Flat& a = At(p).p;
        const Flat& b = At(q).p;
        const Flat& x = At(v).p;
        if (v == p || v == q || SamePlace(x, a) || SamePlace(x, b)) return false;
        const Real length = std::hypot(b.x - a.x, b.y - a.y);
        const Real along = (x.x - a.x) * (b.x - a.x) + (x.y - a.y) * (b.y - a.y);
        if (!(along > 0 && along < length * length)) return false;
        const Real side = Cross(a, b, x);
        if (side == 0 || std::fabs(side) > hair * length) return false;
        return Cross(a, b, At(Prev(v)).p) * side < 0 || Cross(a, b, At(Next(v)).p) * side < 0;
    }

    // Side p is led through a copy of corner v, the sliver between a triangle.
    int LeadThrough(int v, int p) {
        const int q = Next(p);
        slivers_.push_back({At(p).s, At(q).s, At(v).s});
        Node copy = At(v);
        copy.prev = p;
        copy.next = q;
        const int w = static_cast<int>(nodes_.size());
        nodes_.push_back(copy);
        At(p).next = w;
        At(q).prev = w;
        // The stretch between the two passes through v is a needle now.
        CutNeedles(p, Next(v));
        CutNeedles(Prev(w), q);
        for (const int i : {v, w})
            if (!At(i).removed && SamePlace(At(Next(i)).p, At(i).p) && Next(Next(i)) != i) Remove(Next(i));
        return At(v).removed ? (At(w).removed ? q : w) : v;
    }

    // A corner whose neighbours lie at one place is the tip of a needle out
    // and back: it encloses nothing, but a later ear beside it could reach
    // outside the face (a boundary touching itself leaves such needles). Cuts
    // them at a and c, neighbours of a clipped ear; a node still in the ring.
    int CutNeedles(int a, int c) {
        std::vector<int> check{a, c};
        int alive = c;
        while (!check.empty()) {
            const int i = check.back();
            check.pop_back();
            if (!IsNeedleTip(i)) continue;
            check.push_back(Prev(i));
            check.push_back(Next(i));
            alive = Next(i);
            Remove(i);
        }
        return At(c).removed ? alive : Next(c);
    }

    bool IsNeedleTip(int i) {
        return !At(i).removed && Prev(i) != Next(i) && SamePlace(At(Prev(i)).p, At(Next(i)).p);
    }

    // Links a to b by a doubled edge: the rings of a and b become one.
    void Split(int a, int b) {
        Node a2 = At(a), b2 = At(b);
        const int ia2 = static_cast<int>(nodes_.size());
        const int ib2 = ia2 + 1;
        const int an = Next(a), bp = Prev(b);
        At(a).next = b;
        At(b).prev = a;
        a2.next = an;
        a2.prev = ib2;
        b2.next = ia2;
        b2.prev = bp;
        nodes_.push_back(a2);
        nodes_.push_back(b2);
        At(an).prev = ia2;
        At(bp).next = ib2;
    }

    // The ring vertex seen from h along or near the ray to the left.
    int VisibleVertex(int outer, const Flat& h) const {
        Real qx = -std::numeric_limits<Real>::infinity();
        int m = -1;
        int i = outer;
        do {
            const Flat& p = At(i).p;
            const Flat& q = At(Next(i)).p;
            if (h.y <= p.y && h.y >= q.y && q.y != p.y) {
                const Real x = p.x + (h.y - p.y) * (q.x - p.x) / (q.y - p.y);
                if (x <= h.x && x > qx) {
                    qx = x;
                    m = p.x < q.x ? i : Next(i);
                    if (x == h.x) return m;
                }
            }
            i = Next(i);
        } while (i != outer);
        if (m < 0) return -1;
        const Flat mp = At(m).p;
        Real tanMin = std::numeric_limits<Real>::infinity();
        const int stop = m;
        i = m;
        do {
            const Flat& p = At(i).p;
            const Flat corner1{h.y < mp.y ? h.x : qx, h.y};
            const Flat corner2{h.y < mp.y ? qx : h.x, h.y};
            if (h.x >= p.x && p.x >= mp.x && h.x != p.x && InTriangleEitherTurn(corner1, mp, corner2, p)) {
                const Real tan = std::fabs(h.y - p.y) / (h.x - p.x);
                if (LocallyInside(i, h) && (tan < tanMin || (tan == tanMin && p.x > At(m).p.x))) {
                    m = i;
                    tanMin = tan;
                }
            }
            i = Next(i);
        } while (i != stop);
        return m;
    }

    static bool InTriangleEitherTurn(const Flat& a, const Flat& b, const Flat& c, const Flat& p) {
        return InTriangle(a, b, c, p) || InTriangle(a, c, b, p);
    }

    // The segment from vertex i towards h starts into the polygon's inside.
    bool LocallyInside(int i, const Flat& h) const {
        const Flat& a = At(i).p;
        const Flat& prev = At(Prev(i)).p;
        const Flat& next = At(Next(i)).p;
        if (Cross(prev, a, next) >= 0) return Cross(a, next, h) >= 0 && Cross(a, h, prev) >= 0;
        return Cross(a, h, next) < 0 || Cross(a, prev, h) < 0;
    }

    // Drops vertices that add no area (collinear or doubled); where to go on.
    int Filter(int start) {
        int i = start;
        int left = Count(i);
        int unchanged = 0;
        while (unchanged < left && Prev(i) != Next(i)) {
            const Flat& a = At(Prev(i)).p;
            const Flat& b = At(i).p;
            const Flat& c = At(Next(i)).p;
            if (SamePlace(a, b) || std::fabs(Cross(a, b, c)) <= flat_) {
                const int p = Prev(i);
                Remove(i);
                --left;
                i = p;
                unchanged = 0;
            } else {
                i = Next(i);
                ++unchanged;
            }
        }
        return i;
    }

    int Count(int start) const {
        int n = 1;
        for (int i = Next(start); i != start; i = Next(i)) ++n;
        return n;
    }

    bool IsEar(int ia, int ib, int ic) const {
        const Flat& a = At(ia).p;
        const Flat& b = At(ib).p;
        const Flat& c = At(ic).p;
        if (Cross(a, b, c) <= flat_) return false;
        const int x0 = Cell(std::min({a.x, b.x, c.x}), minX_), x1 = Cell(std::max({a.x, b.x, c.x}), minX_);
        const int y0 = Cell(std::min({a.y, b.y, c.y}), minY_), y1 = Cell(std::max({a.y, b.y, c.y}), minY_);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (const int k : grid_[static_cast<size_t>(y * columns_ + x)]) {
                    const Node& n = At(k);
                    if (n.removed || k == ia || k == ib || k == ic) continue;
                    if (SamePlace(n.p, a) || SamePlace(n.p, b) || SamePlace(n.p, c)) continue;
                    // A corner on the ear's far side, rounded a hair outside it, would be left
                    // in the middle of that side: the faces beside it would not meet there. A
                    // reflex corner whose neighbours were clipped may be left on a straight line.
                    if (InTriangle(a, b, c, n.p, flat_) && Cross(At(n.prev).p, n.p, At(n.next).p) <= flat_)
                        return false;
                }
        return true;
    }

    int Cell(Real value, Real origin) const {
        const int limit = columns_ - 1;
        return std::clamp(static_cast<int>((value - origin) / cellSize_), 0, limit);
    }

    // The larger side of the corners' box; its low corner kept.
    Real Extent() {
        minX_ = minY_ = std::numeric_limits<Real>::infinity();
        Real maxX = -minX_, maxY = -minY_;
        for (const Node& n : nodes_) {
            minX_ = std::min(minX_, n.p.x);
            minY_ = std::min(minY_, n.p.y);
            maxX = std::max(maxX, n.p.x);
            maxY = std::max(maxY, n.p.y);
        }
        return std::max(maxX - minX_, maxY - minY_);
    }

    void BuildGrid() {
        const Real extent = Extent();
        columns_ = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(nodes_.size()))));
        cellSize_ = extent / columns_;
        // Corners this close to a line count as on it: rounding must not make needles.
        flat_ = 1e-13 * extent * extent;
        if (!(cellSize_ > 0)) cellSize_ = 1;
        ++columns_;
        grid_.assign(static_cast<size_t>(columns_ * columns_), {});
        // Only corners that are not convex can lie in an ear, and clipping never
        // makes a convex corner reflex: the grid holds those alone.
        for (size_t k = 0; k < nodes_.size(); ++k)
            if (!nodes_[k].removed && Cross(At(nodes_[k].prev).p, nodes_[k].p, At(nodes_[k].next).p) <= flat_)
                grid_[static_cast<size_t>(Cell(nodes_[k].p.y, minY_) * columns_ + Cell(nodes_[k].p.x, minX_))]
                    .push_back(static_cast<int>(k));
    }

    std::vector<FaceTriangle>& out_;
    std::vector<FaceTriangle> slivers_;  // come last: the face's first triangle turns as it does
    const CancelCheck& cancelled_;
    std::vector<Node> nodes_;
    std::vector<std::vector<int>> grid_;
    std::map<std::pair<Real, Real>, int> corners_;
    Real minX_ = 0, minY_ = 0, cellSize_ = 1, flat_ = 0;
    int columns_ = 1;
};

}  // namespace

namespace {

// Taken from a corner of the face: far from the origin, plane coordinates
// rounded to double would lose what tells a corner on a line from one beside it.
std::vector<std::vector<Flat>> FlatRings(const std::vector<Loop>& loops) {
    Vector3 u, v;
    PlaneAxes(loops, u, v);
    const Vector3 origin = loops.front().front()->position;
    std::vector<std::vector<Flat>> rings;
    for (const Loop& loop : loops) {
        std::vector<Flat> ring;
        ring.reserve(loop.size());
        for (const PointNode* p : loop) {
            const Vector3 d = p->position - origin;
            ring.push_back({static_cast<Real>(VecDot(d, u)), static_cast<Real>(VecDot(d, v))});
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

// For each loop the loop whose hole it is, or -1 for a loop that bounds from
// outside: a loop inside an odd number of others is a hole of the innermost.
std::vector<int> HoleParents(const std::vector<std::vector<Flat>>& rings) {
    const size_t count = rings.size();
    std::vector<int> depth(count, 0), parent(count, -1);
    std::vector<char> holds(count * count, 0);  // [j * count + i]: loop j holds loop i
    std::vector<Flat> probes;
    for (const auto& ring : rings) probes.push_back(PointJustInside(ring));
    for (size_t i = 0; i < count; ++i)
        for (size_t j = 0; j < count; ++j)
            if (i != j && InRing(rings[j], probes[i])) {
                holds[j * count + i] = 1;
                ++depth[i];
            }
    for (size_t i = 0; i < count; ++i)
        for (size_t j = 0; j < count && depth[i] % 2 == 1; ++j)
            if (holds[j * count + i] && depth[j] == depth[i] - 1) parent[i] = static_cast<int>(j);
    return parent;
}

// The outer loop o joined to its holes and clipped; false when a hole found
// no bridge or the clipping got stuck or was stopped.
bool ClipRegion(const std::vector<Loop>& loops, const std::vector<std::vector<Flat>>& rings,
                const std::vector<int>& parent, size_t o, size_t corners, std::vector<FaceTriangle>& triangles,
                const CancelCheck& cancelled, bool takeBackCrossings) {
    Clipper clipper(triangles, cancelled, corners);
    // Before the holes are joined: a bridge must not start at the tip of a needle.
    const auto ring = [&](size_t k, bool counterClockwise) {
        const int start = clipper.AddRing(rings[k], loops[k], counterClockwise);
        return takeBackCrossings ? clipper.TakeBackCrossings(start) : start;
    };
    const int outer = ring(o, true);
    std::vector<int> holes;
    for (size_t h = 0; h < loops.size(); ++h)
        if (parent[h] == static_cast<int>(o)) holes.push_back(ring(h, false));
    if (!holes.empty()) clipper.IndexCorners(outer);
    // Holes farther left first: each one's bridge meets the outer boundary or holes already joined.
    std::sort(holes.begin(), holes.end(), [&](int a, int b) { return clipper.LeftmostX(a) < clipper.LeftmostX(b); });
    bool bridged = true;
    for (const int h : holes)
        if (!clipper.Bridge(outer, h)) bridged = false;
    return clipper.Clip(outer) && bridged;
}

// A sliver may stand out of the plane as far as its corners lie off it:
// only what the face's turn sees of it counts.
Extended OutlineArea(const std::vector<FaceTriangle>& triangles) {
    Vector3 sum;
    for (const FaceTriangle& t : triangles) sum = sum + Cross(t.b - t.a, t.c - t.b);
    return VecLength(sum) / 2;
}

}  // namespace

FaceBoundary TraceFaceBoundary(const FaceNode* face) {
    FaceBoundary boundary;
    boundary.closed = TraceBoundaryLoops(BoundaryEdges(face, false), TouchingLoops::Apart, boundary.loops);
    if (!boundary.loops.empty()) boundary.holeOf = HoleParents(FlatRings(boundary.loops));
    return boundary;
}

bool BuildFaceTriangles(const FaceNode* face, std::vector<FaceTriangle>& triangles, const CancelCheck& cancelled,
                        bool asBuilt) {
    std::vector<Loop> loops;
    // A hole joined to what it touches needs no bridge there, where one found
    // by sight could cross the other.
    bool complete = TraceBoundaryLoops(BoundaryEdges(face, asBuilt), TouchingLoops::Joined, loops);
    if (loops.empty()) return false;
    const std::vector<std::vector<Flat>> rings = FlatRings(loops);
    const std::vector<int> parent = HoleParents(rings);
    size_t corners = 0;
    for (const Loop& loop : loops) corners += loop.size() + 2;
    triangles.reserve(triangles.size() + corners);
    for (size_t o = 0; o < loops.size(); ++o) {
        if (parent[o] >= 0) continue;
        const size_t before = triangles.size();
        bool covered = ClipRegion(loops, rings, parent, o, corners, triangles, cancelled, false);
        // Most faces never cross themselves: only one that did not clip is searched for crossings.
        if (!covered && !(cancelled && cancelled())) {
            triangles.resize(before);
            covered = ClipRegion(loops, rings, parent, o, corners, triangles, cancelled, true);
        }
        if (!covered) complete = false;
        if (cancelled && cancelled()) return false;
    }
    return complete;
}

Extended SpaceTriangleArea(const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 ab, ac, n;
    VecLinComb(b, a, ab, 1, -1);
    VecLinComb(c, a, ac, 1, -1);
    VecCross(ab, ac, n);
    return VecLength(n) / 2;
}

Vector3 TrianglesTurn(const std::vector<FaceTriangle>& triangles) {
    if (triangles.empty()) return {};
    const FaceTriangle& t = triangles.front();
    return Cross(t.b - t.a, t.c - t.b);
}

Extended TrianglesArea(const std::vector<FaceTriangle>& triangles) {
    const Vector3 turn = TrianglesTurn(triangles);
    Extended area = 0;
    for (const FaceTriangle& t : triangles) {
        if (VecDot(Cross(t.b - t.a, t.c - t.b), turn) < 0) return OutlineArea(triangles);
        area += SpaceTriangleArea(t.a, t.b, t.c);
    }
    return area;
}

}  // namespace kiv
