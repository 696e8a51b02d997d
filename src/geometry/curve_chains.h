#pragma once
// Tests on the vertex chains of curves that the surface kinds and the curve
// constructions ask before they build anything: does a chain lie in a plane or
// on a line, in which coordinate plane, does it run along the z axis, are two
// chains joined by parallel lines, does a plane curve turn one way only.
// A chain is given by its first and last node; nothing is changed.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// failed 0 and the plane of the first three consecutive points that span one,
// when every later point lies in it; failed 1 and a zero plane when all points
// are collinear, fewer than three, or one of them lies off that plane.
void PlaneOfPointList(ListEnds<const PointNode> chain, Plane& plane, int32_t& failed);

// True when every segment is parallel to the first one that has a length
// (the cross products are not normalised); true for fewer than three points.
bool PointListCollinear(ListEnds<const PointNode> chain);

// 1 when every x is 0, else 2 when every y is, else 3 when every z is (within
// Epsilon); 0 otherwise and for an empty chain.
int32_t CoordinatePlaneOfPoints(ListEnds<const PointNode> chain);

// True when every segment longer than Epsilon runs along the z axis.
bool IsChainParallelToZAxis(ListEnds<const PointNode> chain);

// True when the lines joining the i-th points of the two chains all have one
// direction; pairs of equal points are passed over. The walk ends at the end of
// the shorter chain.
bool AreChainsJoinedByParallelLines(ListEnds<const PointNode> chain1, ListEnds<const PointNode> chain2);

// 1 when the curve in the given plane turns one way throughout (collinear
// triples do not count), else 0. A closed curve's triples wrap round its ends.
int32_t IsPlaneCurveConvex(bool closed, const Plane& plane, ListEnds<const PointNode> chain);

}  // namespace kiv
