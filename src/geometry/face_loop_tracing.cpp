#include "geometry/face_loop_tracing.h"

#include <unordered_map>

#include "core/vectors.h"

namespace kiv {

namespace {

using EdgesAt = std::unordered_map<const PointNode*, std::vector<size_t>>;

// A normal of the plane the edges lie in, from three corners far apart; zero
// when they all lie on one line.
Vector3 NormalOfEdges(const std::vector<const EdgeNode*>& edges) {
    const Vector3 origin = edges.front()->startPoint->position;
    Vector3 far = origin;
    Extended farthest = 0;
    for (const EdgeNode* edge : edges)
        if (const Extended d = VecLength(edge->endPoint->position - origin); d > farthest) {
            farthest = d;
            far = edge->endPoint->position;
        }
    Vector3 normal;
    Extended largest = 0;
    for (const EdgeNode* edge : edges) {
        const Vector3 n = Cross(far - origin, edge->endPoint->position - origin);
        if (const Extended l = VecLength(n); l > largest) {
            largest = l;
            normal = n;
        }
    }
    return normal;
}

// The end of the edge that lies at the corner: 2 * edge, plus 1 for its end.
int EndAt(const std::vector<const EdgeNode*>& edges, size_t edge, const PointNode* corner) {
    return static_cast<int>(2 * edge) + (edges[edge]->startPoint == corner ? 0 : 1);
}

// For end k % 2 of edge k / 2, at a corner of more than two edges, the edge
// the boundary goes on by; -1 elsewhere and where the corner is not clear.
std::vector<int> OnwardAtCorners(const std::vector<const EdgeNode*>& edges, const EdgesAt& at, TouchingLoops touching) {
    const Vector3 normal = NormalOfEdges(edges);
    std::vector<int> onward(2 * edges.size(), -1);
    if (VecLength(normal) == 0) return onward;
    std::vector<int> atCorner;
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [corner, here] : at) {
        if (here.size() <= 2) continue;
        atCorner.assign(here.begin(), here.end());
        pairs.clear();
        if (!PairEdgesAtCorner(corner, atCorner, edges, normal, pairs, touching == TouchingLoops::Apart)) continue;
        for (const auto& [a, b] : pairs) {
            onward[EndAt(edges, a, corner)] = b;
            onward[EndAt(edges, b, corner)] = a;
        }
    }
    return onward;
}

}  // namespace

bool TraceBoundaryLoops(const std::vector<const EdgeNode*>& edges, TouchingLoops touching,
                        std::vector<BoundaryLoop>& loops) {
    EdgesAt at;
    for (size_t i = 0; i < edges.size(); ++i) {
        at[edges[i]->startPoint].push_back(i);
        at[edges[i]->endPoint].push_back(i);
    }
    // Worked out at the first corner of more than two edges: most faces have none.
    std::vector<int> onward;
    std::vector<char> used(edges.size(), 0);
    bool closed = true;
    for (size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        used[first] = 1;
        const PointNode* start = edges[first]->startPoint;
        const PointNode* current = edges[first]->endPoint;
        size_t via = first;
        BoundaryLoop loop{start};
        for (;;) {
            const std::vector<size_t>& here = at[current];
            int paired = -1;
            if (here.size() > 2) {
                if (onward.empty()) onward = OnwardAtCorners(edges, at, touching);
                paired = onward[EndAt(edges, via, current)];
            }
            // Back at the start, unless the boundary passes it again first.
            if (current == start && (paired < 0 || static_cast<size_t>(paired) == first)) break;
            loop.push_back(current);
            size_t next = edges.size();
            if (paired >= 0 && !used[static_cast<size_t>(paired)]) next = static_cast<size_t>(paired);
            else
                for (const size_t k : here)
                    if (!used[k]) {
                        next = k;
                        break;
                    }
            if (next == edges.size()) {
                closed = false;
                loop.clear();
                break;
            }
            used[next] = 1;
            via = next;
            current = edges[next]->startPoint == current ? edges[next]->endPoint : edges[next]->startPoint;
        }
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return closed;
}

}  // namespace kiv
