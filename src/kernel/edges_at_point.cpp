/*
 * Counts how many edges, or edge ends, coincide with a position, comparing coordinates and not
 * point nodes, so separate points at one place count together. Each call scans its whole range of
 * edges; a null object gives zero.
 */
#include "kernel/edges_at_point.h"

#include "core/object_lists.h"
#include "kernel/edge_ends.h"

namespace kiv {

namespace {

template <typename EdgeRange>
int Count(const Vector3& point, const EdgeRange& edges, ListEnds<EdgeRefEntry> list, EdgeRefEntry*& inList) {
    inList = nullptr;
    int count = 0;
    for (EdgeNode* edge : edges) {
        if (!EndsAt(edge, point)) continue;
        ++count;
        // A later match replaces an earlier one, while a matching edge missing from the list
        // leaves the entry as it was.
        if (EdgeRefEntry* entry = FindEdgeRef(edge, list)) inList = entry;
    }
    return count;
}

}  // namespace

int CountEdgesAtPoint(const Vector3& point, const Objektdaten* object) {
    EdgeRefEntry* unused = nullptr;
    return Count(point, Walk(Edges(object)), {}, unused);
}

int CountEdgesAtPoint(const Vector3& point, std::span<EdgeNode* const> edges, ListEnds<EdgeRefEntry> list,
                      EdgeRefEntry*& inList) {
    return Count(point, edges, list, inList);
}

int CountOtherEdgesAtPoint(const Vector3& point, const Objektdaten* object, const EdgeNode* excluded) {
    int count = 0;
    for (const EdgeNode* edge : Walk(Edges(object)))
        if (edge != excluded && EndsAt(edge, point)) ++count;
    return count;
}

int CountEdgeEndsAtPoint(const Vector3& point, const Objektdaten* object) {
    int count = 0;
    for (const EdgeNode* edge : Walk(Edges(object))) {
        // The two ends are tested separately, so a closed edge that starts and ends at the point
        // adds 2 here but 1 in CountEdgesAtPoint.
        if (edge->startPoint && PointsEqual(edge->startPoint->position, point)) ++count;
        if (edge->endPoint && PointsEqual(edge->endPoint->position, point)) ++count;
    }
    return count;
}

}  // namespace kiv
