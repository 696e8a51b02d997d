#pragma once
// New curve objects derived from a picked curve: its parallel curve, its
// evolvent from the picked vertex, its parallel polygon. Each is a new
// polyline in the colour for new objects, the curve's line width and the
// active group, a closed plane one with its face when askFace answers yes;
// nothing changes when the construction gives up.

#include <string>

#include "core/model_records.h"
#include "core/vectors.h"
#include "kernel/polyline_objects.h"

namespace kiv {

// Mode "P": the parallel curve at distance d (a plane curve only); mode "E":
// the evolvent from the vertex at start. The new object, or null. An object
// text that could not be made is told.
Objektdaten* BuildOffsetOrEvolvent(const std::string& mode, const Objektdaten* object, Extended d,
                                   const Vector3& start, const FaceQuestion& askFace, const Tell& tell = {});

// The parallel polygon of a plane polygon at distance d; the new object, or null.
Objektdaten* BuildParallelPolygon(const Objektdaten* object, Extended d, const FaceQuestion& askFace,
                                  const Tell& tell = {});

}  // namespace kiv
