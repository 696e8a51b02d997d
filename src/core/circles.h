#pragma once
// The circle through three points and the common points of a line with a sphere and of two circles.

#include "core/vectors.h"

#include <cstdint>

namespace kiv {

// The circle in plane E through A, B and C; the radius is rounded to ten decimals. flag 1 (collinear
// points, or E across their plane) leaves centre and radius alone.
void CircleThroughThreePoints(const Plane& e, const Vector3& a, const Vector3& b, const Vector3& c,
                              Vector3& centre, Extended& radius, int32_t& flag);

// Where line AB meets the sphere of centre C and radius r (also a circle in a plane through AB).
// A tangent line gives X1 = X2.
void LineSphereIntersection(const Vector3& a, const Vector3& b, const Vector3& c, Extended r,
                            Vector3& x1, Vector3& x2, uint8_t& found);

// The common points of two circles in plane E; touching circles give X1 = X2.
void CircleCircleIntersection(const Vector3& m1, const Vector3& m2, const Plane& e, Extended r1, Extended r2,
                              Vector3& x1, Vector3& x2, uint8_t& found);

}  // namespace kiv
