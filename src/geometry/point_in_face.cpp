#include "geometry/point_in_face.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "geometry/face_inside_test.h"
#include "geometry/ray_crossing.h"

namespace kiv {

namespace {

constexpr int NextRay = 2;  // the ray met a vertex or ran along an edge

bool HasEnds(const EdgeNode* edge) { return edge && edge->startPoint && edge->endPoint; }

thread_local uint64_t edgesLookedAt = 0;  // of this thread: no thread waits for another

// The edges one walk looked at, added to the count once it ends.
class WalkTally {
public:
    WalkTally() = default;
    WalkTally(const WalkTally&) = delete;
    WalkTally& operator=(const WalkTally&) = delete;
    ~WalkTally() { edgesLookedAt += seen_; }
    void operator++() { ++seen_; }

private:
    uint64_t seen_ = 0;
};

// ----- the edges of a figure, handed to a visitor that returns false to stop

struct FaceEdges {
    FaceNode* face;
    template <class Visit> void operator()(Visit&& visit) const {
        WalkTally tally;
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            if (use->orientation != UseBoundary || !HasEnds(use->edge)) continue;
            ++tally;
            if (!visit(use->edge->startPoint->position, use->edge->endPoint->position)) return;
        }
    }
};

struct EdgePairs {
    const std::vector<std::pair<Vector3, Vector3>>& edges;
    template <class Visit> void operator()(Visit&& visit) const {
        WalkTally tally;
        for (const auto& [a, b] : edges) {
            ++tally;
            if (!visit(a, b)) return;
        }
    }
};

struct TakenEdges {
    const std::vector<EdgeNode*>& edges;
    template <class Visit> void operator()(Visit&& visit) const {
        WalkTally tally;
        for (const EdgeNode* edge : edges) {
            if (!HasEnds(edge)) continue;
            ++tally;
            if (!visit(edge->startPoint->position, edge->endPoint->position)) return;
        }
    }
};

struct PolygonSides {
    PointNode* first;
    PointNode* last;
    template <class Visit> void operator()(Visit&& visit) const {
        WalkTally tally;
        for (PointNode* p : Walk(first, last)) {
            const PointNode* following = (p == last || !p->next) ? first : p->next;
            ++tally;
            if (!visit(p->position, following->position)) return;
        }
    }
};

// ----- the plane of the rays

// u along the longest edge; the normal from the stored one, or from the longest
// further edge that is not parallel to u (its cross product with u longer than
// the threshold).
template <class Edges>
bool BasisFromEdges(const Edges& edges, const Vector3* storedNormal, Extended threshold, PlaneBasis& basis) {
    Vector3 longest;
    Extended longestLength = 0;
    edges([&](const Vector3& a, const Vector3& b) {
        const Vector3 e = b - a;
        const Extended length = VecLength(e);
        if (length > longestLength) {
            longestLength = length;
            longest = e;
        }
        return true;
    });
    if (longestLength == 0) return false;
    const Vector3 u{longest.x / longestLength, longest.y / longestLength, longest.z / longestLength};
    Vector3 n;
    if (storedNormal) {
        n = *storedNormal;
    } else {
        Extended best = 0;
        edges([&](const Vector3& a, const Vector3& b) {
            const Vector3 e = b - a;
            const Extended length = VecLength(e);
            if (length > best && VecLength(Cross(u, e)) > threshold) {
                best = length;
                n = Cross(u, e);
            }
            return true;
        });
    }
    const Extended normalLength = VecLength(n);
    if (normalLength == 0) return false;
    n = {n.x / normalLength, n.y / normalLength, n.z / normalLength};
    basis.u = u;
    basis.v = Cross(n, u);
    return true;
}

bool FaceBasis(int useStoredPlane, FaceNode* face, PlaneBasis& basis) {
    if (!face) return false;
    return BasisFromEdges(FaceEdges{face}, useStoredPlane ? &face->plane.normal : nullptr, Epsilon * Epsilon,
                          basis);
}

Vector3 Combined(const PlaneBasis& basis, Extended a, Extended b) {
    return {a * basis.u.x + b * basis.v.x, a * basis.u.y + b * basis.v.y, a * basis.u.z + b * basis.v.z};
}

constexpr int RaysToFullTurn = 180;  // the first ray and 2 .. 358 degrees

// The cosine and sine of 2k degrees, worked out once.
struct SteppedRayTable {
    Extended cosine[RaysToFullTurn], sine[RaysToFullTurn];
    SteppedRayTable() {
        for (int k = 0; k < RaysToFullTurn; ++k) {
            const Extended degrees = 2.0L * k;
            cosine[k] = cosl(degrees * DegToRad);
            sine[k] = sinl(degrees * DegToRad);
        }
    }
};

// Ray k of the fixed sequences: a given first direction, then 2, 4, 6 ... degrees.
Vector3 SteppedRay(const PlaneBasis& basis, int k, Extended firstU, Extended firstV) {
    static const SteppedRayTable angles;
    return k == 0 ? Combined(basis, firstU, firstV) : Combined(basis, angles.cosine[k], angles.sine[k]);
}

// The determinants of the ray's system P + s·r = A + t·e in each pair of
// coordinates (xy, xz, yz): the components of r × e.
struct RayEdgeDeterminants {
    Extended det[3];
    int best = 0;  // the largest
    RayEdgeDeterminants(const Vector3& r, const Vector3& e)
        : det{r.y * e.x - r.x * e.y, r.z * e.x - r.x * e.z, r.z * e.y - r.y * e.z} {
        for (int k = 1; k < 3; ++k)
            if (std::fabs(det[k]) > std::fabs(det[best])) best = k;
    }
    // The angle between the ray and the edge within the tolerance: the
    // determinants held against the tolerance times the edge's length. Held
    // against the bare tolerance, a short edge blocked the rays within
    // 1e-5 / length of its direction, and a face of many short edges every ray.
    bool RunAlong(const Vector3& e) const {
        return det[best] * det[best] <= Epsilon * Epsilon * (e.x * e.x + e.y * e.y + e.z * e.z);
    }
};

bool RunsAlong(const Vector3& r, const Vector3& a, const Vector3& b) {
    if (PointsEqual(a, b)) return false;
    const Vector3 e = b - a;
    return RayEdgeDeterminants(r, e).RunAlong(e);
}

// q within the tolerance of the line of the unit ray from p.
bool NearRayLine(const Vector3& p, const Vector3& r, const Vector3& q) { return VecLength(Cross(q - p, r)) <= Epsilon; }

// A zero-length edge cannot be crossed; left in, it would stop every ray as
// parallel and leave the test undecided. The system is solved in the two
// coordinates whose determinant is largest: an edge a little off the plane of
// the rays (a corner within the plane tolerance) is met where its shadow in
// that plane is, not where the small offset across the plane would put it. An
// edge that spans no more than the tolerance across the ray is missed unless
// the ray passes within the tolerance of it, and there, with corners that may
// lie that far off the plane, no crossing can be placed.
// Cramer's rule in the pair (i, j), whose determinant rc[i]·ec[j] - rc[j]·ec[i] is det.
inline RayHit SolveRayOnEdge(const Extended rc[3], const Extended ec[3], Extended det, int i, int j,
                             const Vector3& c, Extended& t) {
    const Extended cc[3] = {c.x, c.y, c.z};
    Extended s = (cc[i] * ec[j] - cc[j] * ec[i]) / det;
    t = (rc[i] * cc[j] - rc[j] * cc[i]) / det;
    SnapToZeroOrUnit(s);
    SnapToZeroOrUnit(t);
    return ClassifyRayHit(s, t);
}

RayHit MeetRay(const Vector3& p, const Vector3& r, const Vector3& a, const Vector3& b, Extended& t) {
    if (PointsEqual(a, b)) return RayHit::Miss;
    const Vector3 e = b - a;
    const RayEdgeDeterminants d(r, e);
    if (d.RunAlong(e)) return RayHit::Parallel;
    const Extended det = d.det[d.best];
    if (std::fabs(det) <= Epsilon)
        return NearRayLine(p, r, a) || NearRayLine(p, r, b) ? RayHit::Parallel : RayHit::Miss;
    const Extended rc[3] = {r.x, r.y, r.z}, ec[3] = {-e.x, -e.y, -e.z};
    return SolveRayOnEdge(rc, ec, det, d.best == 2 ? 1 : 0, d.best == 0 ? 1 : 2, a - p, t);
}

// MeetRay for many points: what does not depend on the point, worked out once.
RayOnEdge SetUpRayOnEdge(const Vector3& r, const Vector3& a, const Vector3& b) {
    RayOnEdge m;
    if (PointsEqual(a, b)) return m;
    const Vector3 e = b - a;
    const RayEdgeDeterminants d(r, e);
    if (d.RunAlong(e)) {
        m.kind = RayOnEdge::AlongEdge;
        return m;
    }
    m.det = d.det[d.best];
    if (std::fabs(m.det) <= Epsilon) {
        m.kind = RayOnEdge::NearLine;
        return m;
    }
    m.kind = RayOnEdge::Solved;
    m.i = d.best == 2 ? 1 : 0;
    m.j = d.best == 0 ? 1 : 2;
    m.rc[0] = r.x, m.rc[1] = r.y, m.rc[2] = r.z;
    m.ec[0] = -e.x, m.ec[1] = -e.y, m.ec[2] = -e.z;
    return m;
}

RayHit MeetRay(const RayOnEdge& m, const Vector3& p, const Vector3& r, const Vector3& a, const Vector3& b,
               Extended& t) {
    switch (m.kind) {
        case RayOnEdge::Missed: return RayHit::Miss;
        case RayOnEdge::AlongEdge: return RayHit::Parallel;
        case RayOnEdge::NearLine:
            return NearRayLine(p, r, a) || NearRayLine(p, r, b) ? RayHit::Parallel : RayHit::Miss;
        case RayOnEdge::Solved: break;
    }
    return SolveRayOnEdge(m.rc, m.ec, m.det, m.i, m.j, a - p, t);
}

// 1 or -1 from the parity of the crossings in front, 0 on the boundary, NextRay;
// `stoppedAt`, where given, the place in the walk of the edge that stopped the ray.
template <class Edges>
int ParityAlongRay(const Edges& edges, const Vector3& p, const Vector3& r, int* stoppedAt = nullptr) {
    int crossings = 0;
    int verdict = 1;  // 1: counted to the end
    int place = -1;
    edges([&](const Vector3& a, const Vector3& b) {
        Extended t = 0;
        ++place;
        switch (MeetRay(p, r, a, b, t)) {
            case RayHit::Crossing: ++crossings; return true;
            case RayHit::OnBoundary: verdict = 0; return false;
            case RayHit::Parallel:
            case RayHit::VertexAhead: verdict = NextRay; return false;
            default: return true;
        }
    });
    if (verdict != 1) {
        if (stoppedAt) *stoppedAt = place;
        return verdict;
    }
    return crossings % 2 ? 1 : -1;
}

template <class Edges>
int SteppedRays(const Edges& edges, const PlaneBasis& basis, const Vector3& p, int rays, Extended firstU,
                Extended firstV) {
    for (int k = 0; k < rays; ++k) {
        const int result = ParityAlongRay(edges, p, SteppedRay(basis, k, firstU, firstV));
        if (result != NextRay) return result;
    }
    return 0;
}

// Uniform numbers in [0, 1), the same sequence for every test: a face and a
// point get the same rays, and so the same answer, on every run.
class RandomDirections {
public:
    Extended next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<Extended>(z >> 11) * 0x1p-53L;
    }
private:
    uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

constexpr int RandomRays = 179;
constexpr int FixedRays = 179;

// The cosine and sine of each random ray's angle, worked out once: a test
// that runs out of rays would spend most of its time on them.
struct RandomRayTable {
    Extended cosine[RandomRays], sine[RandomRays];
    RandomRayTable() {
        RandomDirections random;
        for (int k = 0; k < RandomRays; ++k) {
            const Extended degrees = random.next() * 180;
            cosine[k] = cosl(degrees * DegToRad);
            sine[k] = sinl(degrees * DegToRad);
        }
    }
};

const RandomRayTable& RandomRayAngles() {
    static const RandomRayTable table;
    return table;
}

Vector3 RandomRay(const PlaneBasis& basis, int k) {
    const RandomRayTable& angles = RandomRayAngles();
    return Combined(basis, angles.cosine[k], angles.sine[k]);
}

template <class Edges> int AlongRandomRays(const Edges& edges, const PlaneBasis& basis, const Vector3& point) {
    for (int k = 0; k < RandomRays; ++k) {
        const int result = ParityAlongRay(edges, point, RandomRay(basis, k));
        if (result != NextRay) return result;
    }
    return 0;
}

// A ray that runs along an edge ends in another ray or, on the boundary, in
// 0, wherever the point lies.
bool EveryRayParallel(FaceNode* face, const PlaneBasis& basis) {
    for (int k = 0; k < RandomRays; ++k) {
        const Vector3 r = RandomRay(basis, k);
        bool parallel = false;
        FaceEdges{face}([&](const Vector3& a, const Vector3& b) {
            parallel = RunsAlong(r, a, b);
            return !parallel;
        });
        if (!parallel) return false;
    }
    return true;
}

}  // namespace

uint64_t PointInFaceEdgesLookedAt() { return edgesLookedAt; }

int PointInFace(int useStoredPlane, FaceNode* face, const Vector3& point) {
    PlaneBasis basis;
    if (!FaceBasis(useStoredPlane, face, basis)) return 0;
    return AlongRandomRays(FaceEdges{face}, basis, point);
}

BoundaryEdges TakeBoundaryEdges(FaceNode* face) {
    BoundaryEdges taken{face, {}};
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary && use->edge) taken.edges.push_back(use->edge);
    return taken;
}

int PointInFace(const BoundaryEdges& boundary, const Vector3& point) {
    const TakenEdges edges{boundary.edges};
    PlaneBasis basis;
    if (!BasisFromEdges(edges, &boundary.face->plane.normal, Epsilon * Epsilon, basis)) return 0;
    return AlongRandomRays(edges, basis, point);
}

bool PointInFaceNeverInside(int useStoredPlane, FaceNode* face) {
    PlaneBasis basis;
    return !FaceBasis(useStoredPlane, face, basis) || EveryRayParallel(face, basis);
}

FacePointTest::FacePointTest(FaceNode* face) : face_(face), hasBasis_(FaceBasis(0, face, basis_)) {
    everyRayParallel_ = hasBasis_ && EveryRayParallel(face, basis_);
}

bool FacePointTest::Outside(const Vector3& point) const {
    return hasBasis_ && !everyRayParallel_ && AlongRandomRays(FaceEdges{face_}, basis_, point) < 0;
}

FaceInsideTest::FaceInsideTest(FaceNode* face) : hasBasis_(FaceBasis(1, face, basis_)) {
    FaceEdges{face}([this](const Vector3& a, const Vector3& b) {
        edges_.push_back({a, b});
        return true;
    });
}

namespace {

// A meeting that ends the ray: another ray follows, or, on the boundary, 0.
bool Stops(RayHit hit) { return hit == RayHit::OnBoundary || hit == RayHit::VertexAhead || hit == RayHit::Parallel; }

}  // namespace

bool FaceInsideTest::EveryRayStoppedAsBefore(const Vector3& point) const {
    WalkTally tally;
    for (const Ray& ray : rays_) {
        if (ray.stoppedBy < 0) return false;
        ++tally;
        const auto& [a, b] = edges_[static_cast<size_t>(ray.stoppedBy)];
        Extended t = 0;
        if (!Stops(MeetRay(ray.meeting, point, ray.direction, a, b, t))) return false;
    }
    return rays_.size() == RandomRays;
}

bool FaceInsideTest::Inside(const Vector3& point) {
    if (!hasBasis_) return false;
    // Only a ray that no edge stops can tell inside.
    if (EveryRayStoppedAsBefore(point)) return false;
    for (size_t k = 0; k < RandomRays; ++k) {
        // Most points are told by the first ray: the others are drawn when first needed.
        if (k == rays_.size()) rays_.push_back({RandomRay(basis_, static_cast<int>(k))});
        Ray& ray = rays_[k];
        int stopped = -1;
        const int result = ParityAlongRay(EdgePairs{edges_}, point, ray.direction, &stopped);
        if (stopped < 0) return result == 1;
        if (stopped != ray.stoppedBy) {
            ray.stoppedBy = stopped;
            const auto& [a, b] = edges_[static_cast<size_t>(stopped)];
            ray.meeting = SetUpRayOnEdge(ray.direction, a, b);
        }
        if (result == 0) return false;  // on the boundary
    }
    return false;
}

int PointInFaceBothSides(int useStoredPlane, FaceNode* face, const Vector3& point) {
    PlaneBasis basis;
    if (!FaceBasis(useStoredPlane, face, basis)) return 0;
    for (int k = 0; k < FixedRays; ++k) {
        const Vector3 r = SteppedRay(basis, k, 0.5L, 1.5L);
        int ahead = 0, behind = 0;
        int verdict = 1;
        FaceEdges{face}([&](const Vector3& a, const Vector3& b) {
            Extended t = 0;
            switch (MeetRay(point, r, a, b, t)) {
                case RayHit::Crossing: ++ahead; return true;
                case RayHit::CrossingBehind: ++behind; return true;
                case RayHit::OnBoundary: verdict = 0; return false;
                case RayHit::Miss: return true;
                default: verdict = NextRay; return false;
            }
        });
        if (verdict == 0) return 0;
        if (verdict == 1) return (ahead % 2 && behind % 2) ? 1 : -1;
    }
    return 0;
}

int PointInFaceDistinctCrossings(int useStoredPlane, FaceNode* face, const Vector3& point) {
    PlaneBasis basis;
    if (!FaceBasis(useStoredPlane, face, basis)) return 0;
    thread_local std::vector<Vector3> counted;  // kept between calls: no allocation per test
    for (int k = 0; k < RaysToFullTurn; ++k) {
        const Vector3 r = SteppedRay(basis, k, 1, 1);
        counted.clear();
        int verdict = 1;
        FaceEdges{face}([&](const Vector3& a, const Vector3& b) {
            Extended t = 0;
            switch (MeetRay(point, r, a, b, t)) {
                case RayHit::Crossing: {
                    const Vector3 x{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
                    for (const Vector3& seen : counted)
                        if (PointsEqual(seen, x)) return true;
                    counted.push_back(x);
                    return true;
                }
                case RayHit::OnBoundary: verdict = 0; return false;
                case RayHit::Parallel:
                case RayHit::VertexAhead: verdict = NextRay; return false;
                default: return true;
            }
        });
        if (verdict == 0) return 0;
        if (verdict == 1) return counted.size() % 2 ? 1 : -1;
    }
    return 0;
}

int PointInPolygon(int /*mode*/, ListEnds<PointNode> chain, const Vector3& point) {
    if (!chain.head || !chain.tail) return 0;
    PlaneBasis basis;
    if (!BasisFromEdges(PolygonSides{chain.head, chain.tail}, nullptr, Epsilon, basis)) return 0;
    return SteppedRays(PolygonSides{chain.head, chain.tail}, basis, point, FixedRays, 0.5L, 1.5L);
}

}  // namespace kiv
