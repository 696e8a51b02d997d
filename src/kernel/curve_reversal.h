#pragma once
// Turning a curve object round, so that a surface built over several curves
// finds them all running the same way.

#include <cstdint>

#include "core/model_records.h"
#include "kernel/polyline_objects.h"

namespace kiv {

// The object is replaced by a new one with its points in reverse order; a
// closed curve (as many edges as points) keeps its first point first. The new
// object keeps colour, line width, group and inner point; faceMode and askFace
// are those of CreatePolylineObject. On return object is the new one, the
// list's tail.
void ReverseCurveObject(int32_t faceMode, Objektdaten*& object, const FaceQuestion& askFace = {});

// Whether a pick on the curve meant its end: for a one-edge object the vertex
// is its second point; else the edge, when it is the object's, lies past the
// middle of its edges, else the vertex past the middle of its points. Only
// the addresses are compared.
bool IsInSecondHalfOfObject(const Objektdaten* object, const PointNode* vertex, const EdgeNode* edge);

}  // namespace kiv
