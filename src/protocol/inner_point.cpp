#include "protocol/inner_point.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_searches.h"
#include "geometry/oriented_box_tree.h"

namespace kiv {

namespace {

void EdgeRange(const Objektdaten* object, EdgeNode*& first, EdgeNode*& last) {
    first = object ? object->firstEdge : model().EdgeListHead;
    last = object ? object->lastEdge : model().EdgeListTail;
}

Vector3 EdgeMidpoint(const EdgeNode* edge) {
    return Midpoint(edge->startPoint->position, edge->endPoint->position);
}

bool ShareFace(const EdgeNode* a, const EdgeNode* b) {
    for (const FaceNode* f : {a->face1, a->face2})
        if (f && (f == b->face1 || f == b->face2)) return true;
    return false;
}

// Skew lines, or parallel ones of edges that do not bound one face.
bool CandidatePair(const EdgeNode* a, const EdgeNode* b) {
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 0;
    LineLineIntersection(a->startPoint->position, a->endPoint->position, b->startPoint->position,
                         b->endPoint->position, s, t, x, flag);
    return flag == 2 || (flag == 1 && !ShareFace(a, b));
}

// Zero, or neither too small nor too large for double precision.
bool KeepsPrecision(Extended x) {
    const Extended magnitude = fabsl(x);
    return magnitude == 0 || (magnitude >= std::numeric_limits<double>::min() &&
                              magnitude <= std::numeric_limits<double>::max());
}

// The parameter of the intersection, computed as the intersection computes
// it, snapped to 0 within the tolerance: -1, 0 or 1.
int32_t SideOfPlane(const Plane& plane, Extended k, const Vector3& point) {
    const Extended t = (plane.d - VecDot(point, plane.normal)) / k;
    return fabsl(t) < ZeroEpsilon ? 0 : SignOf(t);
}

// Points beyond the tolerance on one side of a face's plane. A box whose
// corners keep all its points short of that side is passed over; the points of
// the other boxes are taken one by one, each as the intersection of the line
// through it along the unit normal with the plane takes it.
class PlaneSides {
public:
    PlaneSides(const OrientedBoxTree& tree, const Plane& plane, Extended k)
        : tree_(tree), plane_(plane), k_(k), d_(static_cast<double>(plane.d)),
          reciprocalK_(1 / static_cast<double>(k)),
          normal_{static_cast<double>(plane.normal.x), static_cast<double>(plane.normal.y),
                  static_cast<double>(plane.normal.z)},
          bounded_(KeepsPrecision(plane.d) && KeepsPrecision(plane.normal.x) &&
                   KeepsPrecision(plane.normal.y) && KeepsPrecision(plane.normal.z) && KeepsPrecision(k)) {}

    // side 1 or -1: some point lies on that side, beyond the tolerance. The
    // witness, a point found on that side for an earlier face, is tried first
    // and replaced by the point found.
    bool HasPointOn(int32_t side, int32_t& witness) const {
        if (witness >= 0 && Side(tree_.points()[static_cast<size_t>(witness)]) == side) return true;
        return tree_.Search([&](const OrientedBoxTree::Node& node) { return Reach(node, side); },
                            [] { return Tolerance; },
                            [&](const OrientedBoxTree::Node& leaf) {
                                for (int32_t k = leaf.begin; k < leaf.end; ++k) {
                                    const int32_t at = tree_.PointAt(k);
                                    if (Side(tree_.points()[static_cast<size_t>(at)]) != side) continue;
                                    witness = at;
                                    return true;
                                }
                                return false;
                            });
    }

private:
    // A shade below the tolerance, for its rounding to double.
    static constexpr double Tolerance = static_cast<double>(ZeroEpsilon) * (1 - 1e-9);

    int32_t Side(const Vector3& point) const { return SideOfPlane(plane_, k_, point); }

    // An upper bound of side·t over the node's box, with a margin far above
    // the rounding of double and extended precision; NaN, which every search
    // enters, when the box gives no bound.
    double Reach(const OrientedBoxTree::Node& node, int32_t side) const {
        if (!bounded_) return std::numeric_limits<double>::quiet_NaN();
        double least = 0, largest = 0, scale = 0;
        DotProductRange(normal_, node, least, largest, scale);
        const double a = side * ((d_ - largest) * reciprocalK_);
        const double b = side * ((d_ - least) * reciprocalK_);
        if (std::isnan(a) || std::isnan(b)) return a + b;
        const double margin = 1e-12 * (std::fabs(d_) + scale) * std::fabs(reciprocalK_);
        return std::max(a, b) + margin;
    }

    const OrientedBoxTree& tree_;
    const Plane& plane_;
    const Extended k_;
    const double d_, reciprocalK_;
    const double normal_[3];
    const bool bounded_;  // the plane in double precision keeps its relative precision
};

// The last points found beyond the tolerance on the inner and the outer side
// of a face: neighbouring faces mostly share them.
struct Witnesses {
    int32_t inner = -1, outer = -1;
};

// The divisor of every point's parameter against the face's plane, as the
// intersection takes it; false when the face gives no side to test (a normal
// without length, or every point counts as on the plane).
bool ParameterDivisor(const FaceNode* face, Extended& k) {
    const Extended length = VecLength(face->plane.normal);
    if (!(length >= ZeroEpsilon)) return false;
    Vector3 n;
    VecScale(face->plane.normal, n, 1 / length);
    k = VecDot(n, face->plane.normal);
    return !(fabsl(k) < ZeroEpsilon);
}

// Points beyond the tolerance on both sides of the face's plane.
bool FaceSeparates(const FaceNode* face, const OrientedBoxTree& points, Witnesses& witnesses) {
    Extended k = 0;
    if (!ParameterDivisor(face, k)) return false;
    const PlaneSides sides(points, face->plane, k);
    return sides.HasPointOn(1, witnesses.inner) && sides.HasPointOn(-1, witnesses.outer);
}

// The first few faces against points spread over the list, before a tree is
// built: a solid that is not convex mostly shows it there.
bool SampleSeparates(const FaceNode* first, const FaceNode* last, const std::vector<Vector3>& positions) {
    constexpr int Faces = 8;
    constexpr size_t Points = 256;
    const size_t stride = std::max<size_t>(1, positions.size() / Points);
    int tried = 0;
    for (const FaceNode* face : Walk<const FaceNode>(first, last)) {
        if (++tried > Faces) break;
        Extended k = 0;
        if (!ParameterDivisor(face, k)) continue;
        bool above = false, below = false;
        for (size_t i = 0; i < positions.size() && !(above && below); i += stride) {
            const int32_t side = SideOfPlane(face->plane, k, positions[i]);
            above = above || side == 1;
            below = below || side == -1;
        }
        if (above && below) return true;
    }
    return false;
}

// The farthest-apart candidate midpoints, and of equally far pairs the first
// in list order, as a walk over all pairs that keeps only strictly farther
// ones would find them. Boxes of midpoints, and single pairs, are passed over
// when double precision shows that they cannot come as far as the best pair so
// far; the margin for its rounding is far above it.
class FarthestCandidates {
public:
    FarthestCandidates(const std::vector<EdgeNode*>& edges, const std::vector<Vector3>& midpoints)
        : edges_(edges), midpoints_(midpoints), tree_(midpoints, 16) {
        double largest = 0;
        for (const Vector3& m : midpoints) {
            const std::array<double, 3> r = Rounded(m);
            const double size = std::fabs(r[0]) + std::fabs(r[1]) + std::fabs(r[2]);
            if (size > largest && std::isfinite(size)) largest = size;
        }
        margin_ = 1e-12 * largest + 1e-300;
    }

    // Edge i with every other edge.
    void PairWith(int32_t i) {
        const std::array<double, 3> rounded = Rounded(midpoints_[static_cast<size_t>(i)]);
        const double* p = rounded.data();
        tree_.Search([&](const OrientedBoxTree::Node& node) { return FarthestCornerSquared(p, node); },
                     [&] { return floor_; },
                     [&](const OrientedBoxTree::Node& leaf) {
                         for (int32_t k = leaf.begin; k < leaf.end; ++k) {
                             const int32_t j = tree_.PointAt(k);
                             if (j < i) Offer(j, i, tree_.RoundedAt(k), p);
                             if (j > i) Offer(i, j, p, tree_.RoundedAt(k));
                         }
                         return false;
                     });
    }

    // Every edge of the tree with every later edge.
    void PairAll() {
        if (!tree_.empty()) PairNodes(0, 0, FarthestBoxSquared(tree_.NodeAt(0), tree_.NodeAt(0)));
    }

    bool found() const { return first_ >= 0; }
    Vector3 result() const {
        return Midpoint(midpoints_[static_cast<size_t>(first_)], midpoints_[static_cast<size_t>(second_)]);
    }

private:
    using Node = OrientedBoxTree::Node;

    // Every edge of the one node with every later edge of the other; of the
    // same node twice, the pairs within it. Of two parts, the one that may
    // come farther first, so that the best pair so far rises early. reach:
    // the bound of their distances.
    void PairNodes(int32_t at, int32_t with, double reach) {
        const Node& a = tree_.NodeAt(at);
        const Node& b = tree_.NodeAt(with);
        if (a.smallestIndex >= b.largestIndex || reach < floor_) return;
        if (a.lower < 0 && b.lower < 0) {
            PairLeaves(a, b);
        } else if (at == with) {
            PairInOrder(a.lower, a.upper, a.upper, a.lower);
            PairInOrder(a.lower, a.lower, a.upper, a.upper);
        } else if (a.lower >= 0 && (b.lower < 0 || !(a.radius < b.radius))) {
            PairInOrder(a.lower, with, a.upper, with);
        } else {
            PairInOrder(at, b.lower, at, b.upper);
        }
    }

    void PairInOrder(int32_t at1, int32_t with1, int32_t at2, int32_t with2) {
        const double first = FarthestBoxSquared(tree_.NodeAt(at1), tree_.NodeAt(with1));
        const double second = FarthestBoxSquared(tree_.NodeAt(at2), tree_.NodeAt(with2));
        if (second > first) {
            PairNodes(at2, with2, second);
            PairNodes(at1, with1, first);
        } else {
            PairNodes(at1, with1, first);
            PairNodes(at2, with2, second);
        }
    }

    void PairLeaves(const Node& leaf, const Node& other) {
        for (int32_t k = leaf.begin; k < leaf.end; ++k) {
            const int32_t i = tree_.PointAt(k);
            const double* p = tree_.RoundedAt(k);
            if (i >= other.largestIndex || FarthestCornerSquared(p, other) < floor_) continue;
            for (int32_t l = other.begin; l < other.end; ++l) {
                const int32_t j = tree_.PointAt(l);
                if (i < j) Offer(i, j, p, tree_.RoundedAt(l));
            }
        }
    }

    static std::array<double, 3> Rounded(const Vector3& m) {
        return {static_cast<double>(m.x), static_cast<double>(m.y), static_cast<double>(m.z)};
    }

    // i before j in the list; a and b their midpoints rounded.
    void Offer(int32_t i, int32_t j, const double* a, const double* b) {
        const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
        if (dx * dx + dy * dy + dz * dz < floor_) return;
        const Extended d = PointDistance(midpoints_[static_cast<size_t>(i)], midpoints_[static_cast<size_t>(j)]);
        const bool earlierTie = found() && d == best_ && (i < first_ || (i == first_ && j < second_));
        if (!(d > best_) && !earlierTie) return;
        if (!CandidatePair(edges_[static_cast<size_t>(i)], edges_[static_cast<size_t>(j)])) return;
        best_ = d;
        first_ = i;
        second_ = j;
        // The square that a distance in double precision must reach to count.
        const double reach = (static_cast<double>(best_) - margin_) / (1 + 1e-11);
        floor_ = reach > 0 ? reach * reach : -1;
    }

    const std::vector<EdgeNode*>& edges_;
    const std::vector<Vector3>& midpoints_;
    OrientedBoxTree tree_;
    double margin_ = 0;
    double floor_ = -1;
    Extended best_ = 0;
    int32_t first_ = -1, second_ = -1;
};

// The midpoints farthest out along a few directions: pairs among far-out
// points make a large first best, so that the search prunes early.
std::vector<int32_t> OutermostMidpoints(const std::vector<Vector3>& midpoints) {
    const Vector3 directions[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {-1, 1, 1}};
    std::vector<int32_t> found;
    for (const Vector3& direction : directions) {
        int32_t least = 0, largest = 0;
        Extended low = VecDot(midpoints[0], direction), high = low;
        for (size_t i = 1; i < midpoints.size(); ++i) {
            const Extended v = VecDot(midpoints[i], direction);
            if (v < low) low = v, least = static_cast<int32_t>(i);
            if (v > high) high = v, largest = static_cast<int32_t>(i);
        }
        found.push_back(least);
        found.push_back(largest);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace

void EstimateInnerPoint(const Objektdaten* object, Vector3& point) {
    point = Vector3{};
    EdgeNode *first = nullptr, *last = nullptr;
    EdgeRange(object, first, last);
    if (!first || first == last) return;
    const FaceNode* f1 = first->face1;
    const FaceNode* f2 = first->face2;
    if (!f1 || !f2) return;
    const Vector3 m0 = EdgeMidpoint(first);
    for (EdgeNode* e : Walk(first->next, last)) {
        if (FaceUsesEdge(f1, e) || FaceUsesEdge(f2, e)) continue;
        point = Midpoint(m0, EdgeMidpoint(e));
        return;
    }
}

void ComputeInnerPoint(const Objektdaten* object, Vector3& point) {
    point = Vector3{};
    EdgeNode *first = nullptr, *last = nullptr;
    EdgeRange(object, first, last);
    if (!first || first == last) return;
    std::vector<EdgeNode*> edges;
    std::vector<Vector3> midpoints;
    for (EdgeNode* e : Walk(first, last)) {
        edges.push_back(e);
        midpoints.push_back(EdgeMidpoint(e));
    }
    FarthestCandidates search(edges, midpoints);
    for (const int32_t i : OutermostMidpoints(midpoints)) search.PairWith(i);
    search.PairAll();
    if (search.found()) point = search.result();
}

bool IsConvex(const Objektdaten* object) {
    ModelState& m = model();
    FaceNode* firstFace = object ? object->firstFace : m.FaceListHead;
    FaceNode* lastFace = object ? object->lastFace : m.FaceListTail;
    PointNode* firstPoint = object ? object->firstPoint : m.PointListHead;
    PointNode* lastPoint = object ? object->lastPoint : m.PointListTail;
    if (!firstFace || !firstPoint) return true;
    std::vector<Vector3> positions;
    for (const PointNode* p : Walk(firstPoint, lastPoint)) positions.push_back(p->position);
    if (SampleSeparates(firstFace, lastFace, positions)) return false;
    const OrientedBoxTree points(positions, 8);
    Witnesses witnesses;
    for (const FaceNode* face : Walk(firstFace, lastFace))
        if (FaceSeparates(face, points, witnesses)) return false;
    return true;
}

}  // namespace kiv
