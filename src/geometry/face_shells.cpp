#include "geometry/face_shells.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/list.h"
#include "core/vectors.h"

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
    int32_t atStart = -1, atEnd = -1;  // the face's other use at that end
};

// Reused from face to face.
struct Scratch {
    std::vector<Use> uses;
    std::vector<std::pair<const PointNode*, int32_t>> ends;
    std::vector<uint8_t> forward;
};

void BoundaryUses(const FaceNode* face, std::vector<Use>& uses) {
    uses.clear();
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const EdgeNode* e = use->edge;
        if (use->orientation == UseBoundary && e && e->startPoint && e->endPoint)
            uses.push_back({e->startPoint, e->endPoint});
    }
}

// Links each use to the other use at each of its ends; false unless every
// corner joins exactly two uses.
bool LinkCorners(std::vector<Use>& uses, std::vector<std::pair<const PointNode*, int32_t>>& ends) {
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
        if (k + 2 < ends.size() && ends[k + 2].first == ends[k].first) return false;
        const auto link = [&](int32_t from, int32_t to) {
            Use& u = uses[from];
            (u.start == ends[k].first ? u.atStart : u.atEnd) = to;
        };
        link(ends[k].second, ends[k + 1].second);
        link(ends[k + 1].second, ends[k].second);
    }
    return true;
}

// The sides of a face whose boundary is one simple loop, walked
// counter-clockwise about its normal, appended; false, nothing appended,
// otherwise.
bool AddLoopSides(const FaceNode* face, int32_t place, Scratch& scratch, std::vector<EdgeSide>& all) {
    std::vector<Use>& uses = scratch.uses;
    if (uses.size() < 3 || !LinkCorners(uses, scratch.ends)) return false;
    std::vector<uint8_t>& forward = scratch.forward;
    forward.assign(uses.size(), 2);  // 2: not reached
    const Vector3& origin = uses[0].start->position;
    Vector3 area{};
    int32_t current = 0;
    bool ahead = true;
    size_t walked = 0;
    do {
        if (forward[current] != 2) return false;
        const Use& u = uses[current];
        forward[current] = ahead;
        const PointNode* from = ahead ? u.start : u.end;
        const PointNode* to = ahead ? u.end : u.start;
        area = area + Cross(from->position - origin, to->position - origin);
        const int32_t next = ahead ? u.atEnd : u.atStart;
        ahead = uses[next].start == to;
        current = next;
        ++walked;
    } while (current != 0);
    if (walked != uses.size() || !ahead) return false;  // more than one loop
    const Vector3& n = face->plane.normal;
    const Extended along = VecDot(area, n);
    // A loop flat in the face's plane has its area vector along the normal.
    if (!(std::fabs(along) > 0.5L * VecLength(area) * VecLength(n))) return false;
    const std::less<const PointNode*> less;
    for (size_t i = 0; i < uses.size(); ++i) {
        const bool lowFirst = less(uses[i].start, uses[i].end);
        const bool counterClockwise = (forward[i] == 1) == (along > 0);
        all.push_back({lowFirst ? uses[i].start : uses[i].end, lowFirst ? uses[i].end : uses[i].start, place,
                       int8_t(counterClockwise == lowFirst ? 1 : -1)});
    }
    return true;
}

std::vector<EdgeSide> AllSides(const std::vector<FaceNode*>& faces) {
    std::vector<EdgeSide> all;
    Scratch scratch;
    const std::less<const PointNode*> less;
    for (int32_t f = 0; f < int32_t(faces.size()); ++f) {
        BoundaryUses(faces[f], scratch.uses);
        if (AddLoopSides(faces[f], f, scratch, all)) continue;
        for (const Use& u : scratch.uses)
            all.push_back({std::min(u.start, u.end, less), std::max(u.start, u.end, less), f, 0});
    }
    std::sort(all.begin(), all.end(), Before());
    return all;
}

struct Link {
    int32_t face;
    uint8_t turn;  // 1 when the two faces' planes disagree
};

struct Joins {
    std::vector<int32_t> start;  // per face, into links; one more entry at the end
    std::vector<Link> links;
    std::vector<uint8_t> open;   // per face: one of its edges has no other face
};

Joins JoinFaces(const std::vector<EdgeSide>& sides, size_t faceCount) {
    std::vector<std::pair<int32_t, Link>> pairs;
    Joins joins;
    joins.open.assign(faceCount, 0);
    for (size_t k = 0; k < sides.size();) {
        size_t end = k + 1;
        while (end < sides.size() && sides[end].low == sides[k].low && sides[end].high == sides[k].high) ++end;
        if (end - k == 1) {
            joins.open[sides[k].face] = 1;
        } else if (end - k == 2) {
            const EdgeSide& a = sides[k];
            const EdgeSide& b = sides[k + 1];
            if (a.sense != 0 && b.sense != 0 && a.face != b.face) {
                const uint8_t turn = a.sense == b.sense;
                pairs.push_back({a.face, {b.face, turn}});
                pairs.push_back({b.face, {a.face, turn}});
            }
        }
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

}  // namespace

FaceShells GroupFacesIntoShells(const std::vector<FaceNode*>& faces) {
    const std::vector<EdgeSide> sides = AllSides(faces);
    const Joins joins = JoinFaces(sides, faces.size());
    std::vector<uint8_t> known(faces.size(), 0);
    for (const EdgeSide& s : sides)
        if (s.sense != 0) known[s.face] = 1;
    FaceShells shells;
    shells.shell.assign(faces.size(), -1);
    shells.against.assign(faces.size(), 0);
    std::vector<uint8_t> reached(faces.size(), 0);
    std::vector<int32_t> members;
    for (int32_t root = 0; root < int32_t(faces.size()); ++root) {
        if (!known[root] || reached[root]) continue;
        members.assign(1, root);
        reached[root] = 1;
        bool whole = true;
        for (size_t i = 0; i < members.size(); ++i) {
            const int32_t f = members[i];
            whole = whole && !joins.open[f];
            for (int32_t k = joins.start[f]; k < joins.start[f + 1]; ++k) {
                const Link& link = joins.links[k];
                const uint8_t against = shells.against[f] ^ link.turn;
                if (!reached[link.face]) {
                    reached[link.face] = 1;
                    shells.against[link.face] = against;
                    members.push_back(link.face);
                } else if (shells.against[link.face] != against) {
                    whole = false;
                }
            }
        }
        for (const int32_t f : members) {
            if (whole) shells.shell[f] = shells.count;
            else shells.against[f] = 0;
        }
        if (whole) ++shells.count;
    }
    return shells;
}

}  // namespace kiv
