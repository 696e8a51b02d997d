#pragma once
// The cross-section rings of a pipe swept along a straight or a plane guide.
// Around a straight guide every ring is the same circle turned about the guide
// line; around a plane guide each ring lies in the plane that bisects the
// guide's turn at its sample, stretched to the exact section of the straight
// pipe pieces there, so that neighbouring pieces meet in a mitre.

#include <cstdint>

#include "core/linear_solver.h"
#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// The frame of the ring before, so that the rings of one guide keep one
// orientation. The first ring of a guide (sample 0) sets it.
struct CurveRingState {
    Vector3 PrevRingNormal;    // in the guide's plane
    Vector3 PrevRingBinormal;  // normal to the guide's plane
};
CurveRingState& curveRings();
void ResetCurveRingState();

// The unit direction at Q that bisects the angle PQS; zero when the two arms
// cancel (a straight angle) or one has no length.
Vector3 AngleBisectorDirection(const Vector3& p, const Vector3& q, const Vector3& s);

// Appends |count| points of the circle of radius r about guide vertex a + 1
// (from 1), starting at C + r·d and turning right-handed about the guide line
// from its head to its tail; d is a unit direction normal to the guide.
// Nothing is appended for r < Epsilon.
void BuildRingAroundLinePoint(int32_t a, int32_t count, const Vector3& d, ListEnds<PointNode>& chain,
                              ListEnds<PointNode> guide, Extended r);

// Appends |count| points of the ring about sample a (from 0) of a plane guide
// given by its coordinate arrays (a closed guide repeats its first point at the
// end). e is the exact tangent at the sample when one is known, else the zero
// vector; its sense does not matter. For a convex guide the frames are used as
// computed; otherwise they are turned to agree with the ring before, so the
// samples of one guide must be taken as 0, 1, 2, ... in turn. Needs three
// samples at least.
void BuildRingAroundCurvePoint(int32_t a, int32_t count, const Vector3& e, ListEnds<PointNode>& chain,
                               const matrix& xs, const matrix& ys, const matrix& zs, bool convex, bool closed,
                               Extended r);

}  // namespace kiv
