#include "geometry/face_shells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "core/intersections.h"
#include "core/list.h"
#include "core/small_geometry.h"
#include "core/vectors.h"
#include "geometry/face_corner_pairs.h"
#include "geometry/solid_predicates.h"

namespace kiv {

namespace {

// One boundary use of an edge, its ends ordered by address so that both faces
// of an edge name it alike. sense: +1 when the face's counter-clockwise walk
// runs from low to high, -1 the other way, 0 when the face is left to itself.
struct EdgeSide {
    const PointNode* low;
    const PointNode* high;
    int32_t face;
    int8_t sense;
    const EdgeNode* edge;
};

struct Before {
    bool operator()(const EdgeSide& a, const EdgeSide& b) const {
        const std::less<const PointNode*> less;
        if (a.low != b.low) return less(a.low, b.low);
        if (a.high != b.high) return less(a.high, b.high);
        return a.face < b.face;
    }
};

struct Use {
    const PointNode* start;
    const PointNode* end;
    const EdgeNode* edge;
    int32_t atStart = -1, atEnd = -1;  // the face's other use at that end
};

struct Loop {
    int32_t first;  // its first use
    Vector3 area;   // as walked
    Extended along = 0;  // the area along the face's normal
    bool withBoundary = false;  // walked the way the face's boundary runs
};

// Reused from face to face.
struct Scratch {
    std::vector<Use> uses;
    std::vector<std::pair<const PointNode*, int32_t>> ends;
    std::vector<EdgeUseNode*> nodes;  // the face's uses, where a corner joins more than two
    UseEndLinks links;
    std::vector<uint8_t> forward;
    std::vector<int32_t> loopOf;  // per use
    std::vector<Loop> loops;
    std::vector<std::vector<const PointNode*>> corners;  // per loop, in walking order
    Extended tolerance = Epsilon;  // nearer a loop than this, a corner is on it
};

bool Bounds(const EdgeUseNode* use) {
    const EdgeNode* e = use->edge;
    return use->orientation == UseBoundary && e && e->startPoint && e->endPoint;
}

void BoundaryUses(const FaceNode* face, std::vector<Use>& uses) {
    uses.clear();
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (Bounds(use)) uses.push_back({use->edge->startPoint, use->edge->endPoint, use->edge});
}

// Where the boundary passes a corner more than once, each use is linked to
// the use bounding the same corner of the face.
bool LinkCornersPassedTwice(const FaceNode* face, Scratch& scratch) {
    scratch.nodes.clear();
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (Bounds(use)) scratch.nodes.push_back(use);
    if (!LinkUseEnds(face, scratch.nodes, scratch.links)) return false;
    for (size_t i = 0; i < scratch.uses.size(); ++i) {
        scratch.uses[i].atStart = scratch.links.onward[2 * i] / 2;
        scratch.uses[i].atEnd = scratch.links.onward[2 * i + 1] / 2;
    }
    return true;
}

// Links each use to the other use at each of its ends; false where a corner
// joins an odd number of uses, or more than two and is not clear.
bool LinkCorners(const FaceNode* face, Scratch& scratch) {
    std::vector<Use>& uses = scratch.uses;
    std::vector<std::pair<const PointNode*, int32_t>>& ends = scratch.ends;
    ends.clear();
    for (int32_t i = 0; i < int32_t(uses.size()); ++i) {
        if (uses[i].start == uses[i].end) return false;
        ends.push_back({uses[i].start, i});
        ends.push_back({uses[i].end, i});
    }
    std::sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? std::less<const PointNode*>()(a.first, b.first) : a.second < b.second;
    });
    for (size_t k = 0; k < ends.size(); k += 2) {
        if (ends[k + 1].first != ends[k].first) return false;
        if (k + 2 < ends.size() && ends[k + 2].first == ends[k].first) return LinkCornersPassedTwice(face, scratch);
        const auto link = [&](int32_t from, int32_t to) {
            Use& u = uses[from];
            (u.start == ends[k].first ? u.atStart : u.atEnd) = to;
        };
        link(ends[k].second, ends[k + 1].second);
        link(ends[k + 1].second, ends[k].second);
    }
    return true;
}

// One loop of the face's uses from `first`, each use marked with the way it
// was walked and the loop's number; its corners in walking order and its area
// vector as walked. False when it does not close where it began.
bool WalkLoop(const std::vector<Use>& uses, int32_t first, int32_t number, Scratch& scratch, Vector3& area) {
    std::vector<const PointNode*>& corners = scratch.corners[size_t(number)];
    corners.clear();
    area = {};
    const Vector3& origin = uses[first].start->position;
    int32_t current = first;
    bool ahead = true;
    do {
        if (scratch.forward[current] != 2) return false;
        const Use& u = uses[current];
        scratch.forward[current] = ahead;
        scratch.loopOf[current] = number;
        const PointNode* from = ahead ? u.start : u.end;
        const PointNode* to = ahead ? u.end : u.start;
        corners.push_back(from);
        area = area + Cross(from->position - origin, to->position - origin);
        const int32_t next = ahead ? u.atEnd : u.atStart;
        ahead = uses[next].start == to;
        current = next;
    } while (current != first);
    return ahead;
}

// Where p lies against the polygon, both seen along the axis the normal is
// steepest on: within the tolerance of its sides, inside or outside it.
enum class Placed { Near, Inside, Outside };

Placed PlaceInPolygon(const Vector3& p, const std::vector<const PointNode*>& polygon, const Vector3& n,
                      Extended tolerance) {
    const FacePlanePoint q = OnFacePlane(p, n);
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector3& a = polygon[j]->position;
        const Vector3& b = polygon[i]->position;
        if (PointSegmentDistance(p, a, b) <= tolerance) return Placed::Near;
        const FacePlanePoint s = OnFacePlane(b, n), t = OnFacePlane(a, n);
        if ((s.v > q.v) != (t.v > q.v) && q.u < s.u + (q.v - s.v) * (t.u - s.u) / (t.v - s.v)) inside = !inside;
    }
    return inside ? Placed::Inside : Placed::Outside;
}

// A hole lies inside the outer loop: a corner of it may touch the outer loop,
// or lie within the tolerance of it, where another lies clear inside; but a
// corner of its own within the tolerance of an outer corner joins the loops
// where the records keep them apart.
bool HoleOf(const std::vector<const PointNode*>& hole, const std::vector<const PointNode*>& outer, const Vector3& n,
            Extended tolerance) {
    bool clear = false;
    for (const PointNode* p : hole) {
        if (std::any_of(outer.begin(), outer.end(), [p, tolerance](const PointNode* q) {
                return q != p && PointDistance(q->position, p->position) <= tolerance;
            }))
            return false;
        const Placed placed = PlaceInPolygon(p->position, outer, n, tolerance);
        if (placed == Placed::Outside) return false;
        clear = clear || placed == Placed::Inside;
    }
    return clear;
}

// Faces of more corners are linked by sorting their ends.
constexpr size_t FewCorners = 16;

// A walk round a face of a few corners whose boundary is one loop, each
// corner met by two of its edges, as most faces are: each corner's other
// edge is found by looking at the few edges not yet walked rather than by
// sorting their ends.
class OneLoop {
public:
    OneLoop(const Use* uses, size_t count) : uses_(uses), count_(count) {
        for (size_t i = 0; i < count_ && count_ <= FewCorners; ++i) left_[i] = int32_t(i);
    }
    // False where the face has too few or too many corners, or an edge that
    // begins where it ends.
    bool Fits() const {
        return count_ >= 3 && count_ <= FewCorners &&
               std::none_of(uses_, uses_ + count_, [](const Use& u) { return u.start == u.end; });
    }
    const PointNode* Start() const { return uses_[0].start; }
    // The next use on, from the corner `at` the walk reached: its place in the
    // uses, and whether it is walked from its start. False where the loop
    // closed before every use was walked, or no use or more than one goes on.
    bool Next(const PointNode* at, int32_t& use, bool& ahead) {
        if (at == Start()) return false;
        size_t next = count_;
        for (size_t k = walked_; k < count_; ++k) {
            const Use& u = uses_[size_t(left_[k])];
            if (u.start != at && u.end != at) continue;
            if (next != count_) return false;
            next = k;
        }
        if (next == count_) return false;
        std::swap(left_[walked_], left_[next]);
        use = left_[walked_++];
        ahead = uses_[size_t(use)].start == at;
        return true;
    }
    bool Done() const { return walked_ == count_; }

private:
    const Use* uses_;
    size_t count_;
    size_t walked_ = 1;
    int32_t left_[FewCorners];  // the uses not yet walked from walked_ on
};

// WalkLoop round a face OneLoop fits: the same walk. False for any other face.
bool WalkOneLoop(const FaceNode* face, Scratch& scratch) {
    const std::vector<Use>& uses = scratch.uses;
    OneLoop walk(uses.data(), uses.size());
    if (!walk.Fits()) return false;
    const size_t count = uses.size();
    scratch.forward.assign(count, 1);
    const PointNode* at = uses[0].end;
    const Vector3& origin = walk.Start()->position;
    Vector3 area = Vector3{} + Cross(walk.Start()->position - origin, at->position - origin);
    int32_t use = 0;
    bool ahead = true;
    while (!walk.Done()) {
        if (!walk.Next(at, use, ahead)) return false;
        scratch.forward[size_t(use)] = ahead;
        const PointNode* to = ahead ? uses[size_t(use)].end : uses[size_t(use)].start;
        area = area + Cross(at->position - origin, to->position - origin);
        at = to;
    }
    if (at != walk.Start()) return false;
    const Vector3& n = face->plane.normal;
    Loop loop{0, area, VecDot(area, n)};
    if (!(std::fabs(loop.along) > 0.5L * VecLength(loop.area) * VecLength(n))) return false;
    loop.withBoundary = loop.along > 0;
    scratch.loopOf.assign(count, 0);
    scratch.loops.assign(1, loop);
    return true;
}

// The face's loops walked; false unless each is simple and flat in the
// face's plane and every other is a hole of the largest (HoleOf): the holes
// of one region.
bool WalkLoops(const FaceNode* face, Scratch& scratch) {
    const std::vector<Use>& uses = scratch.uses;
    if (WalkOneLoop(face, scratch)) return true;
    if (uses.size() < 3 || !LinkCorners(face, scratch)) return false;
    scratch.forward.assign(uses.size(), 2);  // 2: not reached
    scratch.loopOf.assign(uses.size(), -1);
    scratch.loops.clear();
    const Vector3& n = face->plane.normal;
    for (int32_t first = 0; first < int32_t(uses.size()); ++first) {
        if (scratch.forward[first] != 2) continue;
        const auto number = int32_t(scratch.loops.size());
        if (scratch.corners.size() <= size_t(number)) scratch.corners.emplace_back();
        Loop loop{first, {}, 0};
        if (!WalkLoop(uses, first, number, scratch, loop.area)) return false;
        loop.along = VecDot(loop.area, n);
        // A loop flat in the face's plane has its area vector along the normal.
        if (!(std::fabs(loop.along) > 0.5L * VecLength(loop.area) * VecLength(n))) return false;
        scratch.loops.push_back(loop);
    }
    size_t outer = 0;
    for (size_t k = 1; k < scratch.loops.size(); ++k)
        if (std::fabs(scratch.loops[k].along) > std::fabs(scratch.loops[outer].along)) outer = k;
    for (size_t k = 0; k < scratch.loops.size(); ++k) {
        Loop& loop = scratch.loops[k];
        if (k != outer && !HoleOf(scratch.corners[k], scratch.corners[outer], n, scratch.tolerance)) return false;
        // Walked as the boundary runs: round the outer loop about the normal, round holes against it.
        loop.withBoundary = (k == outer) == (loop.along > 0);
    }
    return true;
}

// Six times the volume of the cone from `apex` over a face whose boundary is
// one simple loop, or one with holes inside it, walked counter-clockwise about
// its normal round the outer loop and clockwise round the holes, and twice its
// area; false otherwise.
bool ConeOverLoops(const FaceNode* face, const Vector3& apex, Scratch& scratch, Extended& cone, Extended& area) {
    if (!WalkLoops(face, scratch)) return false;
    cone = 0;
    Vector3 walked{};
    for (const Loop& loop : scratch.loops) {
        const Extended sense = loop.withBoundary ? 1 : -1;
        cone += sense * VecDot(loop.area, scratch.uses[loop.first].start->position - apex);
        walked = walked + sense * loop.area;
    }
    area = VecLength(walked);
    return true;
}

// The face's sides so walked appended, with its cone and area as
// ConeOverLoops gives them; false, nothing appended, where it gives none.
bool AddLoopSides(const FaceNode* face, int32_t place, const Vector3& apex, Scratch& scratch,
                  std::vector<EdgeSide>& all, Extended& cone, Extended& area) {
    if (!ConeOverLoops(face, apex, scratch, cone, area)) return false;
    const std::vector<Use>& uses = scratch.uses;
    const std::less<const PointNode*> less;
    for (size_t i = 0; i < uses.size(); ++i) {
        const bool lowFirst = less(uses[i].start, uses[i].end);
        const bool counterClockwise = (scratch.forward[i] == 1) == scratch.loops[scratch.loopOf[i]].withBoundary;
        all.push_back({lowFirst ? uses[i].start : uses[i].end, lowFirst ? uses[i].end : uses[i].start, place,
                       int8_t(counterClockwise == lowFirst ? 1 : -1), uses[i].edge});
    }
    return true;
}

// Stable, by the sides' ends, as Before orders them: the ends' addresses,
// counted from the lowest in steps of a record's alignment, make one 64-bit
// key sorted by its digits; std::sort where they do not fit.
void SortSides(std::vector<EdgeSide>& sides) {
    if (sides.empty()) return;
    uintptr_t low = UINTPTR_MAX, high = 0;
    for (const EdgeSide& s : sides) {
        low = std::min({low, uintptr_t(s.low), uintptr_t(s.high)});
        high = std::max({high, uintptr_t(s.low), uintptr_t(s.high)});
    }
    constexpr int Step = std::countr_zero(alignof(PointNode));
    const int bits = std::bit_width((high - low) >> Step);
    if (2 * bits > 64) return std::sort(sides.begin(), sides.end(), Before());
    const auto key = [&](const EdgeSide& s) {
        return uint64_t((uintptr_t(s.low) - low) >> Step) << bits | uint64_t((uintptr_t(s.high) - low) >> Step);
    };
    constexpr int DigitBits = 11;
    constexpr size_t Digits = size_t(1) << DigitBits;
    std::vector<EdgeSide> other(sides.size());
    std::vector<uint32_t> count(Digits);
    for (int shift = 0; shift < 2 * bits; shift += DigitBits) {
        std::fill(count.begin(), count.end(), 0);
        for (const EdgeSide& s : sides) ++count[(key(s) >> shift) & (Digits - 1)];
        uint32_t start = 0;
        for (uint32_t& c : count) start += std::exchange(c, start);
        for (const EdgeSide& s : sides) other[count[(key(s) >> shift) & (Digits - 1)]++] = s;
        sides.swap(other);
    }
}

struct Sides {
    std::vector<EdgeSide> all;  // sorted by Before
    std::vector<Extended> cone;  // per face, 0 where its sides are unknown
    std::vector<Extended> area;  // per face, twice its area; 0 where its sides are unknown
    std::vector<int32_t> loops;  // per face, 0 where its sides are unknown
};

// The cones' common apex near the faces keeps their volumes small beside
// their sum.
Sides AllSides(const std::vector<FaceNode*>& faces, Extended tolerance) {
    Sides sides;
    sides.cone.assign(faces.size(), 0);
    sides.area.assign(faces.size(), 0);
    sides.loops.assign(faces.size(), 0);
    Scratch scratch;
    scratch.tolerance = tolerance;
    Vector3 apex{};
    bool apexSet = false;
    const std::less<const PointNode*> less;
    for (int32_t f = 0; f < int32_t(faces.size()); ++f) {
        BoundaryUses(faces[f], scratch.uses);
        if (!apexSet && !scratch.uses.empty()) {
            apex = scratch.uses[0].start->position;
            apexSet = true;
        }
        if (AddLoopSides(faces[f], f, apex, scratch, sides.all, sides.cone[f], sides.area[f])) {
            sides.loops[f] = int32_t(scratch.loops.size());
            continue;
        }
        for (const Use& u : scratch.uses)
            sides.all.push_back({std::min(u.start, u.end, less), std::max(u.start, u.end, less), f, 0, u.edge});
    }
    SortSides(sides.all);
    return sides;
}

struct Link {
    int32_t face;
    uint8_t turn;  // 1 when the two faces' planes disagree
};

struct Joins {
    std::vector<int32_t> start;  // per face, into links; one more entry at the end
    std::vector<Link> links;
    std::vector<uint8_t> open;      // per face: one of its edges has no other face
    std::vector<uint8_t> unsealed;  // per face: one of its edges is not joined to exactly one other
    std::vector<uint8_t> runsTwice;  // FaceShells::runsTwice
};

// Two sides that join their faces; false where either face is left to itself.
bool Join(const EdgeSide& a, const EdgeSide& b, std::vector<std::pair<int32_t, Link>>& pairs) {
    if (a.sense == 0 || b.sense == 0 || a.face == b.face) return false;
    const uint8_t turn = a.sense == b.sense;
    pairs.push_back({a.face, {b.face, turn}});
    pairs.push_back({b.face, {a.face, turn}});
    return true;
}

// Sides k to end - 1 run between the same two corners on edges of their own,
// two sides on each, as where a solid's edge lies in a slit of a face: each
// edge joins its two faces. False, nothing joined, otherwise.
bool JoinEdgeByEdge(const std::vector<EdgeSide>& sides, size_t k, size_t end,
                    std::vector<std::pair<int32_t, Link>>& pairs) {
    const auto sharing = [&](size_t i) {
        return std::count_if(sides.begin() + long(k), sides.begin() + long(end),
                             [&](const EdgeSide& s) { return s.edge == sides[i].edge; });
    };
    for (size_t i = k; i < end; ++i)
        if (!sides[i].edge || sharing(i) != 2) return false;
    const size_t before = pairs.size();
    for (size_t i = k; i < end; ++i)
        for (size_t j = i + 1; j < end; ++j)
            if (sides[j].edge == sides[i].edge && !Join(sides[i], sides[j], pairs)) {
                pairs.resize(before);
                return false;
            }
    return true;
}

Joins JoinFaces(const std::vector<EdgeSide>& sides, size_t faceCount, size_t context) {
    std::vector<std::pair<int32_t, Link>> pairs;
    Joins joins;
    joins.open.assign(faceCount, 0);
    joins.unsealed.assign(faceCount, 0);
    joins.runsTwice.assign(faceCount, 0);
    for (size_t k = 0; k < sides.size();) {
        size_t end = k + 1;
        while (end < sides.size() && sides[end].low == sides[k].low && sides[end].high == sides[k].high) {
            // The sides of one face lie together, in the order of the faces.
            if (sides[end].face == sides[end - 1].face) joins.runsTwice[sides[end].face] = 1;
            ++end;
        }
        bool joined = false;
        if (end - k == 1) joins.open[sides[k].face] = size_t(sides[k].face) < context;
        else if (end - k == 2) joined = Join(sides[k], sides[k + 1], pairs);
        else if (end - k == 4) joined = JoinEdgeByEdge(sides, k, end, pairs);
        if (!joined)
            for (size_t i = k; i < end; ++i) joins.unsealed[sides[i].face] = 1;
        k = end;
    }
    joins.start.assign(faceCount + 1, 0);
    for (const auto& p : pairs) ++joins.start[p.first + 1];
    for (size_t f = 0; f < faceCount; ++f) joins.start[f + 1] += joins.start[f];
    joins.links.resize(pairs.size());
    std::vector<int32_t> fill(joins.start.begin(), joins.start.end() - 1);
    for (const auto& p : pairs) joins.links[fill[p.first]++] = p.second;
    return joins;
}

// The faces reached from root over the joins, their turns against root's
// plane recorded; false when the shell is open or cannot agree with itself,
// and `disagrees` set in the latter case.
bool ReachShell(int32_t root, const Joins& joins, std::vector<uint8_t>& reached, std::vector<uint8_t>& against,
                std::vector<int32_t>& members, bool& disagrees) {
    members.assign(1, root);
    bool open = false, agrees = true;
    for (size_t i = 0; i < members.size(); ++i) {
        const int32_t f = members[i];
        open = open || joins.open[f];
        for (int32_t k = joins.start[f]; k < joins.start[f + 1]; ++k) {
            const Link& link = joins.links[k];
            const uint8_t turn = against[f] ^ link.turn;
            if (!reached[link.face]) {
                reached[link.face] = 1;
                against[link.face] = turn;
                members.push_back(link.face);
            } else if (against[link.face] != turn) {
                agrees = false;
            }
        }
    }
    disagrees = disagrees || !agrees;
    return agrees && !open;
}

// What a shell's faces, turned as `against` says, add up to.
struct ShellSums {
    Extended volume = 0;  // six times the volume bounded
    Extended size = 0;    // the cones' sizes, whichever way they face
    Extended area = 0;    // twice the area
    bool sealed = true;   // every edge joined to exactly one other face
};

ShellSums SumShell(const std::vector<int32_t>& members, const Joins& joins, const Sides& sides,
                   const std::vector<uint8_t>& against) {
    ShellSums sums;
    for (const int32_t f : members) {
        sums.sealed = sums.sealed && !joins.unsealed[f];
        sums.volume += against[f] ? -sides.cone[f] : sides.cone[f];
        sums.size += std::fabs(sides.cone[f]);
        sums.area += sides.area[f];
    }
    return sums;
}

// A sealed shell bounds a volume; the sign of that volume tells which way its
// faces face. Sums this close to zero against the cones' sizes tell nothing.
int8_t FacesOut(const ShellSums& sums) {
    constexpr Extended Flat = 1e-9L;
    if (!sums.sealed || !(std::fabs(sums.volume) > Flat * sums.size)) return 0;
    return sums.volume > 0 ? 1 : -1;
}

}  // namespace

FaceShells GroupFacesIntoShells(const std::vector<FaceNode*>& faces, Extended tolerance, size_t context) {
    const Sides sides = AllSides(faces, tolerance);
    const Joins joins = JoinFaces(sides.all, faces.size(), context);
    std::vector<uint8_t> known(faces.size(), 0);
    for (const EdgeSide& s : sides.all)
        if (s.sense != 0) known[s.face] = 1;
    FaceShells shells;
    shells.shell.assign(faces.size(), -1);
    shells.against.assign(faces.size(), 0);
    shells.loops = sides.loops;
    shells.runsTwice = joins.runsTwice;
    std::vector<uint8_t> reached(faces.size(), 0);
    std::vector<int32_t> members;
    for (int32_t root = 0; root < int32_t(faces.size()); ++root) {
        if (!known[root] || reached[root]) continue;
        reached[root] = 1;
        const bool whole = ReachShell(root, joins, reached, shells.against, members, shells.disagrees);
        for (const int32_t f : members) {
            if (whole) shells.shell[f] = shells.count;
            else shells.against[f] = 0;
        }
        if (!whole) continue;
        const ShellSums sums = SumShell(members, joins, sides, shells.against);
        shells.facesOut.push_back(FacesOut(sums));
        shells.thickness.push_back(sums.area > 0 ? std::fabs(sums.volume) / (3 * sums.area) : 0);
        shells.volume.push_back(std::fabs(sums.volume) / 6);
        ++shells.count;
    }
    return shells;
}

bool PlanesFaceKnownWays(const FaceShells& shells) {
    std::vector<int8_t> first(size_t(shells.count), -1);
    for (size_t f = 0; f < shells.shell.size(); ++f) {
        const int32_t s = shells.shell[f];
        if (s < 0 || shells.facesOut[size_t(s)] == 0) return false;
        int8_t& seen = first[size_t(s)];
        if (seen < 0) seen = int8_t(shells.against[f]);
        else if (seen != shells.against[f]) return false;
    }
    return true;
}

std::vector<uint8_t> OneShellTurns(const FaceShells& shells) {
    if (shells.count != 1 || shells.facesOut[0] == 0 ||
        !std::all_of(shells.shell.begin(), shells.shell.end(), [](int32_t s) { return s == 0; }))
        return {};
    std::vector<uint8_t> turns(shells.against);
    if (shells.facesOut[0] < 0)
        for (uint8_t& turn : turns) turn ^= 1;
    return turns;
}

namespace {

struct Point {
    double x, y, z;
};

Point Relative(const PointNode* p, const Point& origin) {
    return {double(p->position.x) - origin.x, double(p->position.y) - origin.y, double(p->position.z) - origin.z};
}

// How far the corner lies from the face's plane, as FacePlaneDeviation
// measures it, the same sums in the same order.
Extended OffPlane(const FaceNode* face, const PointNode* corner) {
    const Vector3& n = face->plane.normal;
    const Vector3& p = corner->position;
    return std::fabs(n.x * p.x + n.y * p.y + n.z * p.z - face->plane.d);
}

// ConeOverLoops, from the origin, for a face OneLoop fits: in doubles, a
// bound needs no more. False for any other face. `bend`, where given and the
// face has no other uses than its boundary's, grows to the farthest of its
// corners from its plane on the way round.
bool ConeOverOneLoop(const FaceNode* face, Extended& cone, Extended& area, Extended* bend) {
    Use uses[FewCorners];
    size_t count = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (!Bounds(use)) {
            if (bend) return false;
            continue;
        }
        if (count == FewCorners) return false;
        uses[count++] = {use->edge->startPoint, use->edge->endPoint, use->edge};
    }
    OneLoop walk(uses, count);
    if (!walk.Fits()) return false;
    const Point origin = Relative(walk.Start(), {0, 0, 0});
    const PointNode* at = uses[0].end;
    Extended off = bend ? OffPlane(face, walk.Start()) : 0;
    Point from = Relative(at, origin);
    double sx = 0, sy = 0, sz = 0;  // twice the area vector as walked, about the start
    int32_t use = 0;
    bool ahead = true;
    while (!walk.Done()) {
        if (bend) off = std::max(off, OffPlane(face, at));
        if (!walk.Next(at, use, ahead)) return false;
        at = ahead ? uses[size_t(use)].end : uses[size_t(use)].start;
        const Point to = Relative(at, origin);
        sx += from.y * to.z - from.z * to.y, sy += from.z * to.x - from.x * to.z, sz += from.x * to.y - from.y * to.x;
        from = to;
    }
    if (at != walk.Start()) return false;
    if (bend) *bend = std::max(*bend, off);
    const Vector3& normal = face->plane.normal;
    const double nx = double(normal.x), ny = double(normal.y), nz = double(normal.z);
    const double along = sx * nx + sy * ny + sz * nz;
    const double squared = sx * sx + sy * sy + sz * sz;
    // Flat in the face's plane: the area vector along the normal.
    if (!(along * along > 0.25 * squared * (nx * nx + ny * ny + nz * nz))) return false;
    cone = (along > 0 ? 1 : -1) * (sx * origin.x + sy * origin.y + sz * origin.z);
    area = std::sqrt(squared);
    return true;
}

}  // namespace

bool MeasureFaces(const FaceNode* first, const FaceNode* last, Extended tolerance, Extended& volume, Extended& area,
                  Extended* bend) {
    Scratch scratch;
    scratch.tolerance = tolerance;
    volume = area = 0;
    if (!first) return true;
    bool measured = true;
    for (const FaceNode* face : Walk(first, last)) {
        Extended cone = 0, twiceArea = 0;
        if (ConeOverOneLoop(face, cone, twiceArea, bend)) {
            volume += cone;
            area += twiceArea;
            continue;
        }
        if (bend) *bend = std::max(*bend, FacePlaneDeviation(face));
        if (!measured) continue;
        BoundaryUses(face, scratch.uses);
        measured = ConeOverLoops(face, Vector3{}, scratch, cone, twiceArea);
        volume += cone;
        area += twiceArea;
        if (!measured && !bend) return false;
    }
    volume /= 6;
    area /= 2;
    return measured;
}

}  // namespace kiv
