/*
 * Counts how many edges of an object meet at a position. Each count walks the object's edge list
 * and compares end positions with PointsEqual, so separate point nodes at one place count as the
 * same point. The variants differ in what they count: edges, edges without a given one, or edge
 * ends.
 */
#include "modelling/edges_at_point.h"

#include "core/vectors.h"

namespace kiv {

namespace {

bool EndsAt(const EdgeNode* edge, const Vector3& point) {
    return (edge->startPoint && PointsEqual(edge->startPoint->position, point))
           || (edge->endPoint && PointsEqual(edge->endPoint->position, point));
}

// A null object or one without edges gives an empty range, so the counts need no test of their own
// and come out as 0.
ListEnds<EdgeNode> Edges(const Objektdaten* object) {
    if (!object || !object->firstEdge) return {};
    return {object->firstEdge, object->lastEdge};
}

}  // namespace

int CountEdgesAtPoint(const Vector3& point, const Objektdaten* object) {
    EdgeRefEntry* unused = nullptr;
    return CountEdgesAtPoint(point, object, {}, unused);
}

int CountEdgesAtPoint(const Vector3& point, const Objektdaten* object, ListEnds<EdgeRefEntry> list,
                      EdgeRefEntry*& inList) {
    inList = nullptr;
    int count = 0;
    for (EdgeNode* edge : Walk(Edges(object))) {
        if (!EndsAt(edge, point)) continue;
        ++count;
        if (list.empty()) continue;
        // The walk does not stop at a match and inList is not reset between edges, so it ends as
        // the entry of the last listed edge at the point.
        for (EdgeRefEntry* entry : Walk(list))
            if (entry->edge == edge) inList = entry;
    }
    return count;
}

// The excluded edge is recognised by its node, so another edge between the same two points still
// counts.
int CountOtherEdgesAtPoint(const Vector3& point, const Objektdaten* object, const EdgeNode* excluded) {
    int count = 0;
    for (const EdgeNode* edge : Walk(Edges(object)))
        if (edge != excluded && EndsAt(edge, point)) ++count;
    return count;
}

// An edge with both ends at the point adds 2 here but only 1 in CountEdgesAtPoint.
int CountEdgeEndsAtPoint(const Vector3& point, const Objektdaten* object) {
    int count = 0;
    for (const EdgeNode* edge : Walk(Edges(object))) {
        if (edge->startPoint && PointsEqual(edge->startPoint->position, point)) ++count;
        if (edge->endPoint && PointsEqual(edge->endPoint->position, point)) ++count;
    }
    return count;
}

}  // namespace kiv
