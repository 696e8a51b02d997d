#pragma once
// The command that rounds corners of plane polygons and polylines, one picked
// corner after the other until Esc. Opened from a pop-up on a point, it starts
// with the object and point the pop-up was opened on.

#include "core/outcome.h"
#include "kernel/polygon_corners.h"

namespace kiv {

void RoundPolygonCorner();

// RoundCornerWithRadius with the state before the change recorded when the
// history has none; a result that could not be stored is taken back to it.
Status RoundCornerKeepingModel(const PolygonCorner& corner, Extended radius);

}  // namespace kiv
