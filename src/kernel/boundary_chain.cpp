/*
 * Turns an unordered list of edges into an ordered run of points, and finds the edges that would
 * continue such a run or close its gaps. The walk starts with both ends of the list's first edge
 * and grows at the back, then at the front, each step asking for the best edge at the end reached.
 * Edges are joined by the position of their ends, so they need not share point nodes.
 */
#include "kernel/boundary_chain.h"

#include <deque>

#include "core/object_lists.h"
#include "core/vectors.h"
#include "kernel/edge_ends.h"
#include "kernel/edges_at_point.h"

namespace kiv {

namespace {

Vector3 OtherEnd(const EdgeNode* edge, const Vector3& point) {
    // A point at neither end yields the start, so callers first make sure that the edge ends
    // there.
    return PointsEqual(Start(edge), point) ? End(edge) : Start(edge);
}

int EdgesOfListAt(const Vector3& point, ListEnds<EdgeRefEntry> edges) {
    int count = 0;
    for (const EdgeRefEntry* entry : Walk(edges))
        if (EndsAt(entry->edge, point)) ++count;
    return count;
}

// Where more than two edges of the list meet, the chain goes on along the one
// that turns least: straight through the crossing of a figure eight, not back
// into the loop it came from, which would close the chain early.
const EdgeRefEntry* NextEdge(const Vector3& from, const Vector3& at, const EdgeRefEntry* current,
                             ListEnds<EdgeRefEntry> edges) {
    const EdgeRefEntry* first = FindEdgeRefAtPoint(at, current, edges);
    // Two edges here are the current one and its only successor, which leaves nothing to choose.
    if (!first || EdgesOfListAt(at, edges) <= 2) return first;
    const Vector3 heading = Unit(at - from);
    const EdgeRefEntry* straightest = first;
    // The cosine of the turn: 1 goes straight on, 0 turns square, -1 doubles back.
    Extended best = VecDot(heading, Unit(OtherEnd(first->edge, at) - at));
    for (const EdgeRefEntry* entry : Walk(edges)) {
        if (entry == current || !entry->edge || !EndsAt(entry->edge, at)) continue;
        const Extended ahead = VecDot(heading, Unit(OtherEnd(entry->edge, at) - at));
        if (ahead > best) {
            best = ahead;
            straightest = entry;
        }
    }
    return straightest;
}

// Walks on from the point along edges of the list other than the current one,
// adding each far end, while fewer than `limit` points are held.
void Extend(std::deque<Vector3>& points, bool atBack, const EdgeRefEntry* current, ListEnds<EdgeRefEntry> edges,
            size_t limit, long steps) {
    // Only the current edge is barred, used ones are not marked; the point limit and the step
    // count are what end a walk round a closed loop.
    for (long k = 0; k < steps && points.size() < limit; ++k) {
        const Vector3 at = atBack ? points.back() : points.front();
        const Vector3 from = atBack ? points[points.size() - 2] : points[1];
        const EdgeRefEntry* next = NextEdge(from, at, current, edges);
        if (!next) return;
        const Vector3 far = OtherEnd(next->edge, at);
        if (atBack) points.push_back(far);
        else points.push_front(far);
        current = next;
    }
}

}  // namespace

void ChainFromEdges(ListEnds<EdgeRefEntry> edges, PointNode*& first, PointNode*& last) {
    first = last = nullptr;
    if (edges.empty()) return;
    const long count = Length(edges);
    // A chain of n edges has n + 1 points: a closed square gives 5, the last equal to the first,
    // and the backward walk is then skipped.
    const size_t full = static_cast<size_t>(count) + 1;
    std::deque<Vector3> points{Start(edges.head->edge), End(edges.head->edge)};
    Extend(points, true, edges.head, edges, full, count - 1);
    if (points.size() < full) Extend(points, false, edges.head, edges, full, count);
    for (const Vector3& position : points) {
        PointNode* node = NewNode<PointNode>();
        node->position = position;
        Append(node, first, last);
    }
}

bool ChainClosed(const PointNode* first, const PointNode* last) {
    return first && last && first != last && PointsEqual(first->position, last->position);
}

EdgeNode* NextChainEdge(ListEnds<EdgeRefEntry> edges, const Objektdaten* object, bool atEnd) {
    for (const EdgeRefEntry* entry : Walk(edges)) {
        const Vector3 v = atEnd ? End(entry->edge) : Start(entry->edge);
        // A point where several other edges meet is passed over, since the way on would be
        // ambiguous there.
        if (CountOtherEdgesAtPoint(v, object, entry->edge) != 1) continue;
        for (EdgeNode* edge : Walk(Edges(object)))
            if (EndsAt(edge, v) && !EdgeRefListContains(edge, edges)) return edge;
    }
    return nullptr;
}

void BridgeChainOpenings(const Objektdaten* object, EdgeRefEntry*& head, EdgeRefEntry*& tail) {
    for (EdgeNode* edge : Walk(Edges(object))) {
        // Taken afresh for each edge because appending changes it: once an edge bridges a gap, its
        // ends touch two listed edges each, and a second edge across the same gap is left out.
        const ListEnds<EdgeRefEntry> edges{head, tail};
        if (EdgeRefListContains(edge, edges)) continue;
        if (EdgesOfListAt(Start(edge), edges) == 1 && EdgesOfListAt(End(edge), edges) == 1)
            AppendEdgeRef(edge, head, tail);
    }
}

}  // namespace kiv
