#pragma once
// Parallel curves and evolvents (involutes) of plane and space curves, and the
// parallel polygon whose sides are a polygon's sides moved sideways. Each
// routine returns the new vertices in order; an empty list means it gave up.
// A conic is offset vertex by vertex along its exact tangents; any other
// curve goes through the cubic spline of its vertices.

#include <cstdint>
#include <vector>

#include "core/linear_solver.h"
#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// The offset by d along t × n at every vertex of a chain recognised as a conic
// in the plane; empty when it is none or two consecutive results coincide.
std::vector<Vector3> OffsetConicCurve(ListEnds<PointNode> chain, const Plane& plane, Extended d, bool closed);

// The evolvent of a conic chain from its vertex s: each later vertex V gives
// V - L·t, t the unit tangent along the travel and L the chord length from s
// to V, 0.1 % longer. A closed chain ends with the head once more.
std::vector<Vector3> EvolventOfConicCurve(const Vector3& s, ListEnds<PointNode> chain, const Plane& plane,
                                          bool closed);

// The offset by d along n × D at every sample of the spline through the count
// points of the arrays; empty at a vanishing derivative, cut short at a cusp.
std::vector<Vector3> OffsetSplineCurve(const Plane& plane, const matrix& xs, const matrix& ys, const matrix& zs,
                                       Extended d, int32_t count, int32_t planeCode);

// The evolvent over the spline samples from the one equal to s; cut short at
// a vanishing derivative or a cusp.
std::vector<Vector3> EvolventOfSplineCurve(const Vector3& s, const matrix& xs, const matrix& ys, const matrix& zs,
                                           int32_t count, int32_t planeCode);

// The corners of the polygon's sides moved by d along side × n in its plane.
// An open polygon ends on the perpendicular through its last vertex; parallel
// neighbouring sides meet at the later side's moved start.
std::vector<Vector3> ParallelPolygon(ListEnds<const PointNode> chain, const Plane& plane, Extended d, bool closed);

}  // namespace kiv
