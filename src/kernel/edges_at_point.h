#pragma once
// Counting the edges of an object that meet at a point.

#include <span>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// The number of edges with an end at the point, each edge counted once.
int CountEdgesAtPoint(const Vector3& point, const Objektdaten* object);
// The same among some edges (an object's or a face's); inList receives the
// list's entry for the last of them the list holds (null when it holds none).
int CountEdgesAtPoint(const Vector3& point, std::span<EdgeNode* const> edges, ListEnds<EdgeRefEntry> list,
                      EdgeRefEntry*& inList);

// The same, leaving one edge out.
int CountOtherEdgesAtPoint(const Vector3& point, const Objektdaten* object, const EdgeNode* excluded);

// The number of edge ends at the point: an edge counts 0, 1 or 2.
int CountEdgeEndsAtPoint(const Vector3& point, const Objektdaten* object);

}  // namespace kiv
