#include "geometry/face_loop_tracing.h"

#include <unordered_map>

#include "core/vectors.h"

namespace kiv {

namespace {

using SidesAt = std::unordered_map<const PointNode*, std::vector<size_t>>;

// A normal of the plane the sides lie in, from three corners far apart; zero
// when they all lie on one line.
Vector3 NormalOfSides(const std::vector<BoundarySide>& sides) {
    const Vector3 origin = sides.front().start->position;
    Vector3 far = origin;
    Extended farthest = 0;
    for (const BoundarySide& side : sides)
        if (const Extended d = VecLength(side.end->position - origin); d > farthest) {
            farthest = d;
            far = side.end->position;
        }
    Vector3 normal;
    Extended largest = 0;
    for (const BoundarySide& side : sides) {
        const Vector3 n = Cross(far - origin, side.end->position - origin);
        if (const Extended l = VecLength(n); l > largest) {
            largest = l;
            normal = n;
        }
    }
    return normal;
}

// The end of the side that lies at the corner: 2 * side, plus 1 for its end.
int EndAt(const std::vector<BoundarySide>& sides, size_t side, const PointNode* corner) {
    return static_cast<int>(2 * side) + (sides[side].start == corner ? 0 : 1);
}

// For end k % 2 of side k / 2, at a corner of more than two sides, the side
// the boundary goes on by; -1 elsewhere and where the corner is not clear.
std::vector<int> OnwardAtCorners(const std::vector<BoundarySide>& sides, const SidesAt& at, TouchingLoops touching) {
    const Vector3 normal = NormalOfSides(sides);
    std::vector<int> onward(2 * sides.size(), -1);
    if (VecLength(normal) == 0) return onward;
    std::vector<int> atCorner;
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [corner, here] : at) {
        if (here.size() <= 2) continue;
        atCorner.assign(here.begin(), here.end());
        pairs.clear();
        if (!PairSidesAtCorner(corner, atCorner, sides, normal, pairs, touching == TouchingLoops::Apart)) continue;
        for (const auto& [a, b] : pairs) {
            onward[EndAt(sides, a, corner)] = b;
            onward[EndAt(sides, b, corner)] = a;
        }
    }
    return onward;
}

}  // namespace

bool TraceBoundaryLoops(const std::vector<BoundarySide>& sides, TouchingLoops touching,
                        std::vector<BoundaryLoop>& loops) {
    SidesAt at;
    for (size_t i = 0; i < sides.size(); ++i) {
        at[sides[i].start].push_back(i);
        at[sides[i].end].push_back(i);
    }
    // Worked out at the first corner of more than two sides: most faces have none.
    std::vector<int> onward;
    std::vector<char> used(sides.size(), 0);
    bool closed = true;
    for (size_t first = 0; first < sides.size(); ++first) {
        if (used[first]) continue;
        used[first] = 1;
        const PointNode* start = sides[first].start;
        const PointNode* current = sides[first].end;
        size_t via = first;
        BoundaryLoop loop{start};
        for (;;) {
            const std::vector<size_t>& here = at[current];
            int paired = -1;
            if (here.size() > 2) {
                if (onward.empty()) onward = OnwardAtCorners(sides, at, touching);
                paired = onward[EndAt(sides, via, current)];
            }
            // Back at the start, unless the boundary passes it again first.
            if (current == start && (paired < 0 || static_cast<size_t>(paired) == first)) break;
            loop.push_back(current);
            size_t next = sides.size();
            if (paired >= 0 && !used[static_cast<size_t>(paired)]) next = static_cast<size_t>(paired);
            else
                for (const size_t k : here)
                    if (!used[k]) {
                        next = k;
                        break;
                    }
            if (next == sides.size()) {
                closed = false;
                loop.clear();
                break;
            }
            used[next] = 1;
            via = next;
            current = sides[next].start == current ? sides[next].end : sides[next].start;
        }
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return closed;
}

}  // namespace kiv
