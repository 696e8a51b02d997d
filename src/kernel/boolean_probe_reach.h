#pragma once
// A probe beside a piece on the other operand's surface must not step past
// something of the solid it is judged against: a strip between the piece and
// a face of that solid may be narrower than the probe search's step.

#include "core/model_records.h"
#include "kernel/boolean_run.h"

namespace kiv {

// The probe point found in the face beside M, or, when the segment from M to
// it crosses the plane of a face of operand `against` within that face, the
// point of the face half way to the first such crossing. Faces through M (the
// piece lies on them) do not count, nor crossings nearer than half the point
// tolerance: contacts that close are the settling's.
Vector3 ProbeWithinReach(const BooleanRun& run, size_t against, FaceNode* face, const Vector3& m,
                         const Vector3& probe);

}  // namespace kiv
