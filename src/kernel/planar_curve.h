#pragma once
// Readying a picked curve for a construction in its plane.

#include <cstdint>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// ok 1 when the object (at most one face, more than two points) lies in a
// plane that also holds p, and its chain could be put in edge order. An
// object of several definition lines first becomes a stored object. On
// success the object is a clean, sorted, planar chain and plane is its plane.
void PreparePlanarCurve(Objektdaten*& object, const Vector3& p, Plane& plane, uint8_t& ok);

}  // namespace kiv
