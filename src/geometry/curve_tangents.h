#pragma once
// Tangents of curves given by their vertices, estimated from the circle through
// a vertex and its neighbours.

#include <cstdint>

#include "core/vectors.h"

namespace kiv {

// The unit tangent at P1 of the circle through P1, P2 and P3: the direction in
// which the circle, run through P2, P1, P3 in this order, leaves P1; radius is
// the circle's radius. Collinear points (or a circle too small to give a
// direction) give the unit direction from P1 to P3 and the distance P1P3 as
// radius. ok is 0 when no circle could be found although the points span a
// plane (the tangent then is the chord direction as well), or when P1 and P3
// coincide (a zero tangent).
void TangentAtFirstOfThreePoints(const Vector3& p1, const Vector3& p2, const Vector3& p3, uint8_t& ok,
                                 Extended& radius, Vector3& tangent);

}  // namespace kiv
