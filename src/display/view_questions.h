#pragma once
// Two questions that commands ask of the current view: whether a plane is seen
// nearly edge-on, and which end of a segment lies farther from a click.

#include <cstdint>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// Central projection: the eye lies (within 0.01) in the plane. Parallel
// projections: the normal makes more than about 78.5 degrees with the view
// direction (|cos| < 0.2). A plane without a normal counts as edge-on.
bool IsPlaneNearlyEdgeOn(const Plane& plane);

// Exchanges P1 and P2 when P1's image is at most as far from the click (a
// pixel of the drawing area) as P2's, so that the farther point comes first.
// In the associated-view layouts the side view decides when shown, else the
// plan, else the front view. Unchanged when a point has no image.
void FartherPointFirst(Vector3& p1, Vector3& p2, int32_t x, int32_t y);

// For the pop-up of a segment: the end of its first edge farther from the
// click moves to the edge's start point, and both ends are projected again, so
// that the commands of the pop-up find the near end second.
void PutFartherEndFirst(Objektdaten* segment, int32_t x, int32_t y);

}  // namespace kiv
