#pragma once
// Turning a point about an axis and mirroring it in a plane or a line.

#include "core/vectors.h"

#include <cstdint>

namespace kiv {

// Turns the point (x, y, z) about the axis AB by angle degrees, right-handed about B - A. flag 1 when
// A and B are closer than Epsilon; a point on the axis or a turn by a whole number of turns stays put
// with flag 0.
void RotatePointAboutAxis(const Vector3& a, const Vector3& b, Extended& x, Extended angle, Extended& y,
                          Extended& z, int32_t& flag);

// Mirrors the point (x, y, z) in E. Returns 1 and leaves the point alone when E's normal is shorter
// than ZeroEpsilon.
int32_t ReflectPointInPlane(const Plane& e, Extended& x, Extended& y, Extended& z);

// Half-turn of P about line AB. Returns 1 and leaves the result alone when A and B are closer than
// Epsilon.
int32_t ReflectPointInLine(const Vector3& p, const Vector3& a, const Vector3& b, Vector3& mirrored);

}  // namespace kiv
