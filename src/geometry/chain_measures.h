#pragma once
// Lengths and turns of vertex chains and of curves kept in coordinate arrays.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"
#include "core/linear_solver.h"
#include "core/vectors.h"

namespace kiv {

// The length of the polyline from the first to the last point (1-based
// places in the chain); 0 when last <= first.
Extended ChainArcLength(long first, long last, ListEnds<const PointNode> chain);

// The same over coordinate arrays, 0-based.
Extended ArraysArcLength(long first, long last, const matrix& xs, const matrix& ys, const matrix& zs);

// 1 when some segment turns by more than 90 degrees against the one before.
int32_t HasTurnOver90Degrees(ListEnds<const PointNode> chain);

// The start vertex of the shortest segment (in a closed chain also tail to
// head) that the plane crosses strictly inside; nullptr when none does.
PointNode* ShortestSegmentCrossingPlane(bool closed, ListEnds<PointNode> chain, const Plane& plane);

}  // namespace kiv
