#pragma once
// A point inside an object and the convexity test. A nil object stands for the
// whole global lists, which hold the working geometry of a Boolean operation.

#include "core/model_records.h"

namespace kiv {

// The point halfway between the midpoint of the first edge and the midpoint of
// the first later edge that neither face of the first edge uses. (0, 0, 0) when
// there is none, when the first edge lacks a face, and for an empty object.
void EstimateInnerPoint(const Objektdaten* object, Vector3& point);

// For a convex solid: the midpoint of the two farthest-apart midpoints of two
// edges whose lines are skew, or parallel without a common face. (0, 0, 0) when
// no pair of edges qualifies.
void ComputeInnerPoint(const Objektdaten* object, Vector3& point);

// No point lies on the outer side of one face's plane while another lies on its
// inner side; distances within 1e-6 count as on the plane. A face whose normal
// has no length is passed over.
bool IsConvex(const Objektdaten* object);

}  // namespace kiv
