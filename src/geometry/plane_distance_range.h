#pragma once
// How far an object reaches across a plane, widened a little: the cutting
// tools are sized from it.

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// The smallest and largest signed distance of the points from the plane,
// pushed out by a tenth of the range, or by 2 when the range is flat.
void ObjectPlaneDistanceRange(const Objektdaten* object, const Plane& plane, Extended& min, Extended& max);

}  // namespace kiv
