#pragma once
// Choosing the edges of a merged plane figure that bound a region: pruning
// loose ends, cutting away what masks exclude, and the edges seen from a point.

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// Deletes edges with a free end until none is left; false when the object
// comes down to a single edge.
bool RemoveDanglingEdges(Objektdaten* object);

// For every mask (an object whose first face is a closed polygon) whose face
// holds the point, the object's edges whose midpoints lie outside that face go.
void ClipByContainingPolygons(Objektdaten* object, const Vector3& point, ListEnds<SelectionEntry> masks);
// The object's edges whose midpoints lie inside the face of some mask go.
void RemoveInnerEdges(Objektdaten* object, ListEnds<SelectionEntry> masks);

// 1 when the edge can be seen from the point through no other edge of the
// object (the edge bounds the point's region), 0 when not, -1 when a line
// from the point meets no edge on one of its sides (the point is not enclosed).
// Edges of no length are never seen.
int EdgeVisibleFromPoint(const EdgeNode* edge, const Vector3& point, const Objektdaten* object);

}  // namespace kiv
