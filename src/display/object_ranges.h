#pragma once
// How far an object reaches along the view, widened a little.

#include "core/model_records.h"
#include "core/vectors.h"
#include "geometry/object_plane_range.h"

namespace kiv {

// The smallest and largest depth of the object's points along the view, each
// pushed out by a tenth of the range.
void ObjectDepthRange(const Objektdaten* object, Extended& min, Extended& max);

}  // namespace kiv
