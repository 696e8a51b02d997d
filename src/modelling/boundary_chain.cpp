/*
 * Turns an unordered list of edge references into a run of points, and finds edges of an object
 * that continue the list or close its gaps. Ends are matched by position with PointsEqual, so
 * neighbouring edges need not share a point node. ChainFromEdges builds new nodes, and ChainClosed
 * can then tell whether the run returns to its start.
 */
#include "modelling/boundary_chain.h"

#include <deque>

#include "core/object_lists.h"
#include "core/vectors.h"
#include "modelling/edges_at_point.h"

namespace kiv {

namespace {

ListEnds<EdgeNode> Edges(const Objektdaten* object) {
    if (!object || !object->firstEdge) return {};
    return {object->firstEdge, object->lastEdge};
}

Vector3 Start(const EdgeNode* edge) { return edge->startPoint->position; }
Vector3 End(const EdgeNode* edge) { return edge->endPoint->position; }

bool EndsAt(const EdgeNode* edge, const Vector3& point) {
    return PointsEqual(Start(edge), point) || PointsEqual(End(edge), point);
}

Vector3 OtherEnd(const EdgeNode* edge, const Vector3& point) {
    // The point must be one of the two ends: whatever does not equal the start is taken for the
    // end.
    return PointsEqual(Start(edge), point) ? End(edge) : Start(edge);
}

// Walks on from the point along edges of the list other than the current one,
// adding each far end, while fewer than `limit` points are held.
void Extend(std::deque<Vector3>& points, bool atBack, const EdgeRefEntry* current, ListEnds<EdgeRefEntry> edges,
            size_t limit, long steps) {
    // On a closed ring a next edge keeps turning up, so these bounds are what ends the walk.
    for (long k = 0; k < steps && points.size() < limit; ++k) {
        const Vector3 at = atBack ? points.back() : points.front();
        const EdgeRefEntry* next = FindEdgeRefAtPoint(at, current, edges);
        if (!next) return;
        const Vector3 far = OtherEnd(next->edge, at);
        if (atBack) points.push_back(far);
        else points.push_front(far);
        // Keeps the next search from finding the edge just walked and leading straight back.
        current = next;
    }
}

int EdgesOfListAt(const Vector3& point, ListEnds<EdgeRefEntry> edges) {
    int count = 0;
    for (const EdgeRefEntry* entry : Walk(edges))
        if (EndsAt(entry->edge, point)) ++count;
    return count;
}

}  // namespace

void ChainFromEdges(ListEnds<EdgeRefEntry> edges, PointNode*& first, PointNode*& last) {
    first = last = nullptr;
    if (edges.empty()) return;
    const long count = Length(edges);
    // A run of n edges has n + 1 points. A ring of 4 gets all 5 from the walk at the back, the
    // last equal to the first; three edges in a row with the head in the middle gain one point at
    // each end, making 4.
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
        // A free end or a branching corner offers no single continuation and is passed over.
        if (CountOtherEdgesAtPoint(v, object, entry->edge) != 1) continue;
        for (EdgeNode* edge : Walk(Edges(object)))
            if (EndsAt(edge, v) && !EdgeRefListContains(edge, edges)) return edge;
    }
    return nullptr;
}

void BridgeChainOpenings(const Objektdaten* object, EdgeRefEntry*& head, EdgeRefEntry*& tail) {
    for (EdgeNode* edge : Walk(Edges(object))) {
        // Taken anew on each pass, because an appended edge moves the tail and counts at its ends:
        // once it has joined two open ends, another edge at either of them no longer qualifies.
        const ListEnds<EdgeRefEntry> edges{head, tail};
        if (EdgeRefListContains(edge, edges)) continue;
        if (EdgesOfListAt(Start(edge), edges) == 1 && EdgesOfListAt(End(edge), edges) == 1)
            AppendEdgeRef(edge, head, tail);
    }
}

void AppendEdgeRef(EdgeNode* edge, EdgeRefEntry*& head, EdgeRefEntry*& tail) {
    EdgeRefEntry* entry = NewNode<EdgeRefEntry>();
    entry->edge = edge;
    Append(entry, head, tail);
}

}  // namespace kiv
