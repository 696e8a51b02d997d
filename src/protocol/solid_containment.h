#pragma once
// Whether one object's points all keep to one side of a solid's surface.

#include "core/model_records.h"

namespace kiv {

// No point of `points` lies outside the solid (points on its surface pass);
// stops at the first that does.
bool NoPointOutsideSolid(const Objektdaten* points, Objektdaten* solid);

// No point of `points` lies inside the solid; stops at the first that does.
bool NoPointInsideSolid(const Objektdaten* points, Objektdaten* solid);

}  // namespace kiv
