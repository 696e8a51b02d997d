#pragma once
// The edge command of the corner and edge dialog: the user picks the edge (and,
// for a chamfer of two distances, the face of the first), then the edge is
// chamfered or rounded and the scene redrawn.

#include <cstdint>

#include "core/vectors.h"

namespace kiv {

// b is the first distance of a chamfer, or minus the radius of a rounding of
// `segments` strips; a2 the second distance of a chamfer.
void ChamferOrRoundEdge(Extended a2, Extended b, int32_t segments);

// The menu entry: the corner and edge dialog serves the edge command, whose
// OK runs ChamferOrRoundEdge. The caller shows the dialog, without blocking.
void CmdChamferEdge();

}  // namespace kiv
