#include "geometry/connecting_rulings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/circles.h"
#include "core/conics.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/point_lists.h"
#include "core/small_geometry.h"
#include "geometry/conic_tangents.h"
#include "geometry/curve_chains.h"
#include "geometry/curve_recognisers.h"

namespace kiv {

namespace {

Vector3 Minus(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 Plus(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Scaled(const Vector3& v, Extended s) { return {v.x * s, v.y * s, v.z * s}; }

Vector3 CrossProduct(const Vector3& u, const Vector3& v) {
    Vector3 w;
    VecCross(u, v, w);
    return w;
}

// False for a vector too short to give a direction.
bool UnitOf(const Vector3& v, Vector3& unit) {
    const Extended length = VecLength(v);
    if (length < ZeroEpsilon) return false;
    unit = Scaled(v, 1 / length);
    return true;
}

// The unit direction of the line where the plane through M across `across`
// meets the given plane.
bool LineAcross(const Plane& plane, const Vector3& m, const Vector3& across, Vector3& direction) {
    Vector3 normal;
    if (!UnitOf(across, normal)) return false;
    Plane through;
    PlaneFromPointNormal(m, normal, through);
    Vector3 q, q2;
    int32_t parallel = 1;
    PlanePlaneIntersection(through, plane, q, q2, direction, parallel);
    return parallel == 0;
}

// The candidates that may be partners: an open curve's must lie on its chain.
std::vector<Vector3> OnCurve(const ConicTangentPair& found, ListEnds<PointNode> chain, bool closed) {
    std::vector<Vector3> kept;
    for (int i = 0; i < found.count; ++i) {
        const Vector3& point = found.solutions[i].point;
        if (closed || IndexOfPointOnChain(point, false, chain) != 0) kept.push_back(point);
    }
    return kept;
}

// The conic's candidates for P: a vertex that t1's line passes through, or the
// touching points of the tangents that meet t1's line or run parallel to it.
std::vector<Vector3> ConicCandidates(const Vector3& p, const Vector3& t1, ListEnds<PointNode> chain,
                                     const Plane& plane, bool closed) {
    Extended t = 0;
    Vector3 x;
    int32_t parallel = 1;
    LinePlaneIntersection(p, t1, plane, t, x, parallel);
    if (parallel != 0 && !PointInPlane(p, plane))
        return OnCurve(ConicTangentsParallelTo(p, Plus(p, t1), chain, plane, nullptr), chain, closed);
    if (parallel != 0) x = p;
    if (const PointNode* vertex = FindPoint(x, chain)) return {vertex->position};
    return OnCurve(ConicTangentsFromPoint(x, chain, plane, nullptr), chain, closed);
}

// Of the candidates the one nearer to S (the first on equal distances).
bool NearerToS(const std::vector<Vector3>& candidates, const Vector3& s, Vector3& partner) {
    if (candidates.empty()) return false;
    partner = candidates[0];
    if (candidates.size() > 1 && PointDistance(candidates[1], s) < PointDistance(candidates[0], s))
        partner = candidates[1];
    return true;
}

// ----- curve 2 as a polyline

struct Arc {
    bool valid = false;
    Plane plane;
    Vector3 centre;
    Extended radius = 0;
    Vector3 a, b, c;

    // Within the arc of A, B and C: as near to both ends of AB, or of BC, as they are to each other.
    bool Holds(const Vector3& x) const {
        const Extended ab = PointDistance(a, b) + Epsilon, bc = PointDistance(b, c) + Epsilon;
        return (PointDistance(x, a) < ab && PointDistance(x, b) < ab) ||
               (PointDistance(x, b) < bc && PointDistance(x, c) < bc);
    }
};

// Curve 2 with its tangents and arcs, each worked out once when first asked for.
class SecondCurve {
public:
    SecondCurve(ListEnds<PointNode> chain, bool closed) : head_(chain.head), tail_(chain.tail), closed_(closed) {
        if (chain.head)
            for (PointNode* p : chain) nodes_.push_back(p);
        tangents_.resize(nodes_.size());
        tangentKnown_.resize(nodes_.size());
        arcs_.resize(nodes_.size());
        arcKnown_.resize(nodes_.size());
        Plane plane;
        int32_t failed = 1;
        PlaneOfPointList(chain, plane, failed);
        if (failed == 0) {
            PlaneSnapToZero(plane);
            plane_ = plane;
            conic_ = RecognizeCurveAsConic(chain).recognised;
        }
    }

    const Vector3& At(size_t i) const { return nodes_[i]->position; }

    // The vertices a search may start from: an open curve's tail starts none.
    size_t Starts() const { return closed_ || nodes_.empty() ? nodes_.size() : nodes_.size() - 1; }

    // The partner of P searched from vertex s; s moves to the middle of the arc that gave it.
    bool Partner(const Vector3& p, const Vector3& t1, size_t& s, Vector3& partner) {
        if (conic_) return NearerToS(ConicCandidates(p, t1, {head_, tail_}, plane_, closed_), At(s), partner);
        return PolylinePartner(p, t1, s, partner);
    }

    // Of the partners found from every start, the one nearest to G (a later
    // one only when nearer by more than ZeroEpsilon).
    bool NearestPartner(const Vector3& p, const Vector3& t1, const Vector3& g, Vector3& partner) {
        std::vector<Vector3> candidates;
        if (conic_) candidates = ConicCandidates(p, t1, {head_, tail_}, plane_, closed_);
        else FindArcPartners(p, t1);
        Extended best = 1e32L;
        bool found = false;
        for (size_t s = 0; s < Starts(); ++s) {
            Vector3 x;
            const bool got = conic_ ? NearerToS(candidates, At(s), x) : PartnerFromStart(p, t1, s, x);
            if (!got) continue;
            const Extended distance = PointDistance(x, g);
            if (distance < best - ZeroEpsilon) {
                best = distance;
                partner = x;
                found = true;
            }
        }
        return found;
    }

    // The search along the polyline from vertex s, whatever the curve's shape.
    bool PolylinePartner(const Vector3& p, const Vector3& t1, size_t& s, Vector3& partner) {
        if (!Tangent(s)) return false;
        if (StartIsPartner(p, t1, s)) {
            partner = At(s);
            return true;
        }
        for (size_t middle = FirstMiddle(s); middle <= LastMiddle(); ++middle)
            if (ArcPartner(p, t1, middle, partner)) {
                s = middle;
                return true;
            }
        return false;
    }

private:
    // S's own tangent is parallel to t1 or meets t1's line.
    bool StartIsPartner(const Vector3& p, const Vector3& t1, size_t s) {
        const Vector3& t2 = *Tangent(s);
        return VecLength(CrossProduct(t1, t2)) < Epsilon || LinesMeet(p, t1, At(s), t2);
    }

    // The arcs a search from s tries, by their middle vertices; none on fewer than three vertices.
    size_t FirstMiddle(size_t s) const { return nodes_.size() < 3 ? 1 : closed_ ? s : std::max<size_t>(s, 1); }
    size_t LastMiddle() const { return nodes_.size() < 3 ? 0 : closed_ ? nodes_.size() - 1 : nodes_.size() - 2; }

    // The point of the arc about vertex `middle` where a tangent of its circle
    // meets t1's line (or runs parallel to it), when it lies within the arc.
    bool ArcPartner(const Vector3& p, const Vector3& t1, size_t middle, Vector3& partner) {
        const Arc& arc = ArcAt(middle);
        if (!arc.valid) return false;
        Extended t = 0;
        Vector3 x, x1, x2;
        int32_t parallel = 1;
        LinePlaneIntersection(p, t1, arc.plane, t, x, parallel);
        const bool touches =
            parallel != 0 ? CircleTouchingPoints(true, arc.plane, arc.centre, arc.radius, p, Plus(p, t1), x1, x2)
                          : CircleTouchingPoints(false, arc.plane, arc.centre, arc.radius, p, x, x1, x2);
        if (!touches) return false;
        for (const Vector3& candidate : {x2, x1})
            if (arc.Holds(candidate)) {
                partner = candidate;
                return true;
            }
        return false;
    }

    // For every middle vertex, the first arc from it on that gives a partner:
    // what a search from each start finds, worked out once for all starts.
    void FindArcPartners(const Vector3& p, const Vector3& t1) {
        const size_t n = nodes_.size();
        arcPartners_.assign(n, Vector3());
        firstHolding_.assign(n + 1, n);
        for (size_t k = LastMiddle() + 1; k > FirstMiddle(0); --k) {
            const size_t middle = k - 1;
            firstHolding_[middle] = ArcPartner(p, t1, middle, arcPartners_[middle]) ? middle : firstHolding_[middle + 1];
        }
    }

    // PolylinePartner from s, with the arcs' partners found beforehand.
    bool PartnerFromStart(const Vector3& p, const Vector3& t1, size_t s, Vector3& partner) {
        if (!Tangent(s)) return false;
        if (StartIsPartner(p, t1, s)) {
            partner = At(s);
            return true;
        }
        const size_t first = FirstMiddle(s);
        if (first > LastMiddle() || firstHolding_[first] >= nodes_.size()) return false;
        partner = arcPartners_[firstHolding_[first]];
        return true;
    }

    const std::optional<Vector3>& Tangent(size_t i) {
        if (!tangentKnown_[i]) {
            tangentKnown_[i] = 1;
            Plane plane;
            Vector3 t, centre;
            Extended radius = 0;
            if (PlaneCurveTangentByConic(nodes_[i], closed_, {head_, tail_}, plane, t) ||
                CurveTangentByCircle(nodes_[i], closed_, {head_, tail_}, plane, t, centre, radius))
                tangents_[i] = t;
        }
        return tangents_[i];
    }

    // The arc whose middle vertex is i: its neighbours, wrapping round a closed curve.
    const Arc& ArcAt(size_t i) {
        if (!arcKnown_[i]) {
            arcKnown_[i] = 1;
            const size_t n = nodes_.size();
            Arc& arc = arcs_[i];
            arc.a = At(i == 0 ? n - 1 : i - 1);
            arc.b = At(i);
            arc.c = At(i + 1 == n ? 0 : i + 1);
            int32_t failed = 1;
            PlaneThroughPoints(arc.a, arc.b, arc.c, arc.plane, failed);
            int32_t flag = 1;
            if (failed == 0) CircleThroughThreePoints(arc.plane, arc.a, arc.b, arc.c, arc.centre, arc.radius, flag);
            arc.valid = flag == 0;
        }
        return arcs_[i];
    }

    bool LinesMeet(const Vector3& p, const Vector3& t1, const Vector3& s, const Vector3& t2) const {
        Extended a = 0, b = 0;
        Vector3 x;
        int32_t flag = 1;
        LineLineIntersectionDir(p, t1, s, t2, a, b, x, flag);
        return flag == 0;
    }

    PointNode* head_;
    PointNode* tail_;
    bool closed_;
    std::vector<PointNode*> nodes_;
    std::vector<std::optional<Vector3>> tangents_;
    std::vector<uint8_t> tangentKnown_;
    std::vector<Arc> arcs_;
    std::vector<uint8_t> arcKnown_;
    std::vector<Vector3> arcPartners_;   // for the vertex of curve 1 in hand
    std::vector<size_t> firstHolding_;  // n: none
    bool conic_ = false;
    Plane plane_;
};

// The unit tangent of curve 1 at a vertex: from its conic when it is one, else
// (or when that fails) from the circle through the vertex and its neighbours.
bool FirstCurveTangent(PointNode* v, bool closed, bool conic, ListEnds<PointNode> chain, Vector3& t) {
    Plane plane;
    if (conic && PlaneCurveTangentByConic(v, closed, chain, plane, t)) return true;
    Vector3 centre;
    Extended radius = 0;
    return CurveTangentByCircle(v, closed, chain, plane, t, centre, radius);
}

bool IsConic(ListEnds<PointNode> chain) {
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList(chain, plane, failed);
    return failed == 0 && RecognizeCurveAsConic(chain).recognised;
}

void AppendPosition(const Vector3& position, OwnedList<PointNode>& list) {
    PointNode* node = NewNode<PointNode>();
    node->position = position;
    list.Append(node);
}

PointNode* After(PointNode* p, PointNode* last) { return p == last ? nullptr : p->next; }

}  // namespace

void ConnectingTorseRulings(bool c1Closed, bool c2Closed, ListEnds<PointNode> c1, ListEnds<PointNode> c2,
                            OwnedList<PointNode>& l1, OwnedList<PointNode>& l2) {
    l1.Clear();
    l2.Clear();
    if (!c1.head || !c2.head) return;
    const bool c1Conic = IsConic(c1);
    SecondCurve curve2(c2, c2Closed);
    if (curve2.Starts() == 0) return;

    // The first vertex with a tangent and a partner, searched from curve 2's head.
    PointNode* v = c1.head;
    Vector3 g;
    for (; v; v = After(v, c1.tail)) {
        Vector3 t1;
        size_t s = 0;
        if (FirstCurveTangent(v, c1Closed, c1Conic, c1, t1) && curve2.Partner(v->position, t1, s, g))
            break;
    }
    if (!v) return;
    AppendPosition(v->position, l1);
    AppendPosition(g, l2);

    long indexG = c2Closed ? 0 : IndexOfPointOnChain(g, false, c2);
    bool haveDirection = false;
    int32_t direction = 0;
    for (v = After(v, c1.tail); v; v = After(v, c1.tail)) {
        Vector3 t1, o;
        if (!FirstCurveTangent(v, c1Closed, c1Conic, c1, t1)) continue;
        if (!curve2.NearestPartner(v->position, t1, g, o)) break;
        if (!c2Closed) {
            // The partners keep the direction of travel along an open curve 2 that the second one set.
            const long indexO = IndexOfPointOnChain(o, false, c2);
            const int32_t step = CompareChainPositions(g, o, indexG, c2, indexO);
            if (!haveDirection) {
                direction = step;
                haveDirection = true;
            } else if (step != direction) {
                break;
            }
            indexG = indexO;
        }
        AppendPosition(v->position, l1);
        AppendPosition(o, l2);
        g = o;
    }
}

bool PartnerOnPolyline(const Vector3& p, const Vector3& t1, PointNode*& s, ListEnds<PointNode> chain,
                       bool closed, Vector3& partner) {
    const long index = IndexOf(s, chain);
    if (index == 0) return false;
    SecondCurve curve(chain, closed);
    size_t from = static_cast<size_t>(index - 1);
    Vector3 found;
    if (!curve.PolylinePartner(p, t1, from, found)) return false;
    partner = found;
    s = At(static_cast<long>(from) + 1, chain.head, chain.tail);
    return true;
}

bool PartnerOnConic(const Vector3& p, const Vector3& t1, PointNode* s, ListEnds<PointNode> chain,
                    const Plane& plane, bool closed, Vector3& partner) {
    if (!s || !chain.head) return false;
    return NearerToS(ConicCandidates(p, t1, chain, plane, closed), s->position, partner);
}

bool CircleTouchingPoints(bool parallel, const Plane& plane, const Vector3& m, Extended r, const Vector3& a,
                          const Vector3& b, Vector3& x1, Vector3& x2) {
    Vector3 u;
    if (parallel) {
        if (!LineAcross(plane, m, Minus(b, a), u)) return false;
        x1 = Minus(m, Scaled(u, r));
        x2 = Plus(m, Scaled(u, r));
        return true;
    }
    const Vector3 d = Minus(b, m);
    const Extended e = VecLength(d);
    if (e < Epsilon) return false;  // B at the centre: no tangent passes through it
    if (fabsl(e - r) < Epsilon) {
        x1 = x2 = Plus(m, Scaled(d, r / e));
        return true;
    }
    if (r > e || !LineAcross(plane, m, d, u)) return false;
    const Extended f = sqrtl(e * e - r * r);
    const Vector3 foot = Plus(m, Scaled(d, r * r / (e * e)));
    x1 = Minus(foot, Scaled(u, r * f / e));
    x2 = Plus(foot, Scaled(u, r * f / e));
    return true;
}

int32_t CompareChainPositions(const Vector3& g, const Vector3& o, long indexG, ListEnds<PointNode> chain,
                              long indexO) {
    if (indexG < indexO) return 1;
    if (indexG > indexO) return -1;
    const PointNode* start = At(indexG, chain);
    if (!start) return 0;
    const Extended dg = PointDistance(g, start->position), dO = PointDistance(o, start->position);
    if (fabsl(dg - dO) < Epsilon / 10) return 0;
    return dO > dg ? 1 : -1;
}

}  // namespace kiv
