#pragma once
// The ends of an object's edges, as the routines over plane curves read them.

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// The object's edges; none for a nil object.
inline ListEnds<EdgeNode> Edges(const Objektdaten* object) {
    if (!object || !object->firstEdge) return {};
    return {object->firstEdge, object->lastEdge};
}

inline Vector3 Start(const EdgeNode* edge) { return edge->startPoint->position; }
inline Vector3 End(const EdgeNode* edge) { return edge->endPoint->position; }

inline bool EndsAt(const EdgeNode* edge, const Vector3& point) {
    return (edge->startPoint && PointsEqual(edge->startPoint->position, point))
           || (edge->endPoint && PointsEqual(edge->endPoint->position, point));
}

}  // namespace kiv
