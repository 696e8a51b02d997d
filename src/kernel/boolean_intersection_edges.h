#pragma once
// The first phase of a Boolean run: the intersection edges of every pair of
// faces of different operands, used by both faces with the mark of the run.

#include "core/model_records.h"
#include "kernel/boolean_face_boundaries.h"
#include "kernel/boolean_run.h"

namespace kiv {

// Every face pair of the operand pairs of the run's mode; coincident face
// pairs whose boxes meet go to CoplanarFacePairs (union, intersection,
// difference). Ends early on Esc.
void ComputeIntersectionEdges(BooleanRun& run);

// The pieces of the common line of the two planes (unit direction d) that lie
// inside both faces become edges of both faces. The boundaries are those of
// the phase.
void IntersectFacePair(BooleanRun& run, FaceBoundaries& boundaries, FaceNode* a, FaceNode* b, const Vector3& d);

}  // namespace kiv
