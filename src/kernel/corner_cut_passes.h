#pragma once
// Cutting corners without picks: one corner of a solid given by its three
// edges, or every corner with one distance (a check pass over all corners,
// then the cuts, each on the newest result).

#include <array>

#include "core/model_records.h"
#include "kernel/corner_cuts.h"

namespace kiv {

// The result, or why the plane, the polygon or the Boolean run failed (a
// Boolean run's failure has gone to calls.failed: it names no message).
Outcome<Objektdaten*> CutCorner(Objektdaten* object, const PointNode* corner, const CornerEdges& edges,
                                const std::array<Extended, 3>& distances, const BooleanCalls& calls);

// Every corner cut at the distance a along its edges; the last result, the
// object itself when it has no corners, or why a corner failed the check or a
// cut failed (the model then holds the results made before the failure).
Outcome<Objektdaten*> CutAllCorners(Objektdaten* object, Extended a, const BooleanCalls& calls);

}  // namespace kiv
