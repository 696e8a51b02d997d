// The bridges through a face's holes, drawn nearest first from a tree and held
// against the sides near them only, come out as when every pair of corners was
// sorted and every bridge held against every side: on grids of holes where
// many bridges are equally long, on turned and random holes whose nearest
// bridges are blocked, and for single bridges after some are laid.

#include "export/vrml_hole_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <utility>
#include <vector>

#include "export/vrml_bridge_check.h"
#include "geometry/point_in_ring.h"

namespace kiv {
namespace {

// ----- the plain walks, kept here as the reference -----

namespace reference {

class PlainBridgeCheck {
public:
    PlainBridgeCheck(const std::vector<std::vector<const PointNode*>>& rings, size_t outer,
                     const std::vector<size_t>& holes, const Vector3& normal);
    bool Clear(const Vector3& from, const Vector3& to) const;
    void Lay(const Vector3& from, const Vector3& to);

private:
    using Segment = std::pair<Vector2, Vector2>;
    Vector2 Flat(const Vector3& p) const;
    bool Inside(const Vector2& p) const;
    Vector3 u_, v_;
    std::vector<std::vector<Vector2>> rings_;
    size_t outer_;
    std::vector<size_t> holes_;
    std::vector<Segment> bridges_;
};

Extended Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// x's distance along pq from p, and from the line through p and q.
void Along(const Vector2& x, const Vector2& p, const Vector2& q, Extended length, Extended& t, Extended& off) {
    t = ((x.x - p.x) * (q.x - p.x) + (x.y - p.y) * (q.y - p.y)) / length;
    off = Turn(p, q, x) / length;
}

bool OnInterior(const Vector2& x, const Vector2& p, const Vector2& q, Extended length) {
    Extended t = 0, off = 0;
    Along(x, p, q, length, t, off);
    return fabsl(off) < Epsilon && t > Epsilon && t < length - Epsilon;
}

// Segment ab meets pq somewhere other than at p or q.
bool Blocks(const Vector2& p, const Vector2& q, const Vector2& a, const Vector2& b) {
    const Extended length = Point2Distance(p, q);
    if (OnInterior(a, p, q, length) || OnInterior(b, p, q, length)) return true;
    Extended ta = 0, da = 0, tb = 0, db = 0;
    Along(a, p, q, length, ta, da);
    Along(b, p, q, length, tb, db);
    if (fabsl(da) < Epsilon && fabsl(db) < Epsilon)  // on one line: overlapping, or pq inside ab
        return std::min(std::max(ta, tb), length) - std::max(std::min(ta, tb), Extended(0)) > Epsilon;
    const Extended edge = Point2Distance(a, b);
    if (edge < Epsilon) return false;
    const Extended dp = Turn(a, b, p) / edge, dq = Turn(a, b, q) / edge;
    return ((da > Epsilon && db < -Epsilon) || (da < -Epsilon && db > Epsilon)) &&
           ((dp > Epsilon && dq < -Epsilon) || (dp < -Epsilon && dq > Epsilon));
}


PlainBridgeCheck::PlainBridgeCheck(const std::vector<std::vector<const PointNode*>>& rings, size_t outer,
                         const std::vector<size_t>& holes, const Vector3& normal)
    : outer_(outer), holes_(holes) {
    const Vector3 n = Unit(normal);
    VecPerpendicular(n, u_);
    v_ = Cross(n, u_);
    for (const auto& ring : rings) {
        rings_.emplace_back();
        for (const PointNode* p : ring) rings_.back().push_back(Flat(p->position));
    }
}

Vector2 PlainBridgeCheck::Flat(const Vector3& p) const { return {VecDot(p, u_), VecDot(p, v_)}; }

bool PlainBridgeCheck::Inside(const Vector2& p) const {
    if (!InRing(rings_[outer_], p)) return false;
    return std::none_of(holes_.begin(), holes_.end(), [&](size_t h) { return InRing(rings_[h], p); });
}

bool PlainBridgeCheck::Clear(const Vector3& from, const Vector3& to) const {
    const Vector2 p = Flat(from), q = Flat(to);
    if (Point2Distance(p, q) < Epsilon) return true;  // the rings touch there: nothing to cross
    for (const auto& ring : rings_)
        for (size_t i = 0; i < ring.size(); ++i)
            if (Blocks(p, q, ring[i], ring[(i + 1) % ring.size()])) return false;
    for (const Segment& bridge : bridges_)
        if (Blocks(p, q, bridge.first, bridge.second)) return false;
    return Inside({(p.x + q.x) / 2, (p.y + q.y) / 2});
}

void PlainBridgeCheck::Lay(const Vector3& from, const Vector3& to) { bridges_.push_back({Flat(from), Flat(to)}); }


const Vector3& Corner(const PointRing& ring, size_t i) { return ring[i % ring.size()]->position; }

struct Candidate {
    Extended distance = 0;
    size_t order = 0;  // equal distances keep the search order
    ChainedHole hole;
    size_t exit = 0;
};

bool Farther(const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.order > b.order;
}

// Over the holes not yet reached, nearest first, a corner and one of the
// ring's corners from .. to (taken round the ring) as the exit, such that the
// bridge between them is clear; false when none is.
bool NearestClearHoleCorner(const std::vector<PointRing>& rings, const std::vector<size_t>& holes,
                            const std::vector<char>& reached, const PointRing& ring, size_t from, size_t to,
                            const PlainBridgeCheck& check, ChainedHole& nearest, size_t& exit) {
    std::vector<Candidate> heap;
    for (const size_t h : holes) {
        if (reached[h]) continue;
        for (size_t x = from; x <= to; ++x)
            for (size_t i = 0; i < rings[h].size(); ++i)
                heap.push_back({PointDistance(Corner(ring, x), Corner(rings[h], i)), heap.size(), {h, i, 0},
                                x % ring.size()});
    }
    std::make_heap(heap.begin(), heap.end(), Farther);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), Farther);
        const Candidate& c = heap.back();
        if (check.Clear(Corner(ring, c.exit), Corner(rings[c.hole.ring], c.hole.entry))) {
            nearest = c.hole;
            exit = c.exit;
            return true;
        }
        heap.pop_back();
    }
    return false;
}


bool PlainChainHoles(const std::vector<PointRing>& rings, size_t outer, const std::vector<size_t>& holes,
                const Vector3& normal, HoleChain& chain) {
    chain = {};
    if (holes.empty()) return true;
    PlainBridgeCheck check(rings, outer, holes, normal);
    std::vector<char> reached(rings.size(), 0);
    ChainedHole next;
    size_t exit = 0;
    // The outer ring's bridge starts where the ring closes if it can.
    const PointRing* ring = &rings[outer];
    if (!NearestClearHoleCorner(rings, holes, reached, *ring, ring->size(), ring->size(), check, next, exit) &&
        !NearestClearHoleCorner(rings, holes, reached, *ring, 1, ring->size(), check, next, exit))
        return false;
    chain.start = exit;
    for (;;) {
        check.Lay(Corner(*ring, exit), Corner(rings[next.ring], next.entry));
        chain.holes.push_back(next);
        reached[next.ring] = 1;
        if (chain.holes.size() == holes.size()) return true;
        // From the ends of the hole's edges, in ring order.
        ring = &rings[next.ring];
        if (!NearestClearHoleCorner(rings, holes, reached, *ring, 1, ring->size(), check, next, exit)) return false;
        chain.holes.back().exit = exit;
    }
}


}  // namespace reference

// ----- plates with holes -----

struct Plate {
    std::deque<PointNode> points;
    std::vector<PointRing> rings;
    std::vector<size_t> holes;
    Vector3 normal{0, 0, 1};
    Vector3 e1{1, 0, 0}, e2{0, 1, 0};
};

void SetPlane(Plate& plate, const Vector3& normal) {
    plate.normal = normal;
    const Vector3 n = Unit(normal);
    VecPerpendicular(n, plate.e1);
    plate.e1 = Unit(plate.e1);
    plate.e2 = Cross(n, plate.e1);
}

size_t AddRing(Plate& plate, const std::vector<Vector2>& corners) {
    PointRing ring;
    for (const Vector2& c : corners) {
        plate.points.push_back(PointNode{});
        plate.points.back().position = c.x * plate.e1 + c.y * plate.e2 + 0.5L * Unit(plate.normal);
        ring.push_back(&plate.points.back());
    }
    plate.rings.push_back(ring);
    return plate.rings.size() - 1;
}

std::vector<Vector2> Polygon(Vector2 centre, Extended radius, int corners, Extended turn) {
    std::vector<Vector2> ring;
    for (int c = 0; c < corners; ++c) {
        const Extended angle = turn - 2 * Pi * c / corners;  // clockwise, as holes run
        ring.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return ring;
}

// k × k holes in cells of width 3 on a square plate; a hole of the first row
// touches the plate's edge when `touching`.
void MakePlate(Plate& plate, int k, int corners, Extended turn, std::mt19937_64* jitter, bool touching) {
    const Extended side = 3.0L * k + 1;
    plate.rings.clear();
    plate.holes.clear();
    AddRing(plate, {{0, 0}, {side, 0}, {side, side}, {0, side}});
    std::uniform_real_distribution<double> shift(-0.4, 0.4), radius(0.5, 1.0), angle(0, 6.3);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            Vector2 centre{3.0L * i + 2, 3.0L * j + 2};
            Extended r = 1, t = turn;
            if (jitter) {
                centre.x += shift(*jitter), centre.y += shift(*jitter);
                r = radius(*jitter), t = angle(*jitter);
            }
            std::vector<Vector2> ring = Polygon(centre, r, corners, t);
            if (touching && i == 0 && j == 0) ring = {{0, 1}, {1, 1.5L}, {1, 0.5L}};
            plate.holes.push_back(AddRing(plate, ring));
        }
}

// Returns whether the holes could be chained.
bool ExpectSameChain(const Plate& plate) {
    HoleChain expected, found;
    const bool had = reference::PlainChainHoles(plate.rings, 0, plate.holes, plate.normal, expected);
    EXPECT_EQ(ChainHoles(plate.rings, 0, plate.holes, plate.normal, found), had);
    EXPECT_EQ(found.start, expected.start);
    EXPECT_EQ(found.holes.size(), expected.holes.size());
    for (size_t k = 0; k < std::min(found.holes.size(), expected.holes.size()); ++k) {
        EXPECT_EQ(found.holes[k].ring, expected.holes[k].ring) << "hole " << k;
        EXPECT_EQ(found.holes[k].entry, expected.holes[k].entry) << "hole " << k;
        EXPECT_EQ(found.holes[k].exit, expected.holes[k].exit) << "hole " << k;
    }
    return had;
}

TEST(VrmlHoleChainEquivalenceTest, GridsOfHolesInPlanesOfAnySlope) {
    std::mt19937_64 random(17);
    int chained = 0;
    for (const Vector3& normal : {Vector3{0, 0, 1}, Vector3{1, 2, 3}, Vector3{0, -1, 0}}) {
        for (int k : {1, 2, 3, 6}) {
            for (const auto& [corners, turn] : std::vector<std::pair<int, Extended>>{
                     {4, 0.7853981633974483L}, {4, 0}, {4, 0.3L}, {6, 0.1L}, {3, 1.0L}}) {
                SCOPED_TRACE(testing::Message() << "k " << k << " corners " << corners << " turn " << double(turn));
                Plate plate;
                SetPlane(plate, normal);
                MakePlate(plate, k, corners, turn, nullptr, false);
                chained += ExpectSameChain(plate) ? 1 : 0;
                std::shuffle(plate.holes.begin(), plate.holes.end(), random);  // other winners among ties
                chained += ExpectSameChain(plate) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(chained, 30);
}

TEST(VrmlHoleChainEquivalenceTest, RandomHolesAndAHoleTouchingTheEdge) {
    std::mt19937_64 random(23);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Plate plate;
        if (round % 3 == 1) SetPlane(plate, {0.3L, -0.4L, 1});
        MakePlate(plate, 2 + round % 5, 3 + round % 6, 0, &random, round % 4 == 0);
        ExpectSameChain(plate);
    }
}

// Single bridges between any two corners, with bridges laid in between, in
// both checks alike.
TEST(VrmlHoleChainEquivalenceTest, SingleBridgesAnswerAlike) {
    std::mt19937_64 random(29);
    int clear = 0, blocked = 0;
    for (int round = 0; round < 6; ++round) {
        Plate plate;
        if (round % 2 == 1) SetPlane(plate, {1, 1, 1});
        MakePlate(plate, 3 + round, 4 + round % 3, 0.2L * round, round % 3 == 2 ? &random : nullptr, round == 0);
        reference::PlainBridgeCheck plain(plate.rings, 0, plate.holes, plate.normal);
        BridgeCheck check(plate.rings, 0, plate.holes, plate.normal);
        std::vector<const PointNode*> corners;
        for (const PointRing& ring : plate.rings) corners.insert(corners.end(), ring.begin(), ring.end());
        std::uniform_int_distribution<size_t> pick(0, corners.size() - 1);
        for (int k = 0; k < 400; ++k) {
            const Vector3& a = corners[pick(random)]->position;
            const Vector3& b = corners[pick(random)]->position;
            const bool expected = plain.Clear(a, b);
            ASSERT_EQ(check.Clear(a, b), expected) << "bridge " << k;
            (expected ? clear : blocked) += 1;
            if (expected && k % 20 == 0) {
                plain.Lay(a, b);
                check.Lay(a, b);
            }
        }
    }
    EXPECT_GT(clear, 0);
    EXPECT_GT(blocked, 0);
}

}  // namespace
}  // namespace kiv
