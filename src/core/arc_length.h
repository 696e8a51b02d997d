#pragma once
// The length of a formula curve x(t), y(t), z(t) between two parameter values:
// an inscribed polygon, refined until its length settles. Both routines leave
// the built-in parameter t at the last parameter evaluated.

#include <cstdint>
#include <string>

#include "core/vectors.h"

namespace kiv {

// The length of the polygon through the n + 1 curve points at t0 + i·(t1 - t0)/n.
// -1 when a formula fails (its message in ErrorText), and for n below 1 or a
// parameter that is no finite number.
Extended CurvePolygonLength(const std::string& fx, const std::string& fy, const std::string& fz, int32_t n,
                            Extended t0, Extended t1);

// The polygon length with 8, 16, ... 1024 segments, returned as soon as it grew
// by less than the tolerance over the polygon of half as many segments; the
// 1024-segment length when it never settles. -1 when a formula fails.
Extended CurveArcLength(const std::string& fx, const std::string& fy, const std::string& fz, Extended t0,
                        Extended t1, Extended tolerance);

}  // namespace kiv
