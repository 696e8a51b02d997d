#pragma once
// Points that are not vertices: the crossing of two picked edges, in space or
// in the picture, and the red cross that marks a space point in every view.

#include <cstdint>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// The crossing of the edges' lines, or else the point of edge 1 that covers
// edge 2 in the picture, becomes SnapPoint (in the active user system's
// coordinates when inUserSystem). ok false, SnapEdge nil and SnapPoint as it
// was when there is none. With mark, the point is marked and a projected copy
// appended to the marked points.
void SnapToEdgeIntersection(EdgeNode* edge1, EdgeNode* edge2, bool mark, uint8_t& ok, bool inUserSystem);

void MarkPointCross(const Vector3& point);

// A projected copy of the point appended to the marked points.
void AppendMarkedPoint(const Vector3& point);

}  // namespace kiv
