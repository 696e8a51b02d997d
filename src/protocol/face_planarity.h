#pragma once
// Whether the faces of an object still lie in their stored planes, as after a
// transformation that moved only some of the object's points.

#include "core/model_records.h"

namespace kiv {

// True when every end point of every edge of every face lies within Epsilon of
// that face's stored plane. Stops at the first face that does not.
bool AllFacesPlanar(const Objektdaten* object);

}  // namespace kiv
