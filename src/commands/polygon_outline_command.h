#pragma once
// The menu commands for the common outline and the common area of plane
// polygons: the choice of the curves, the pick of the area's point, the
// messages.

#include "kernel/polygon_outline.h"

namespace kiv {

void PolygonOutlineOrArea(PolygonOutlineMode mode);

}  // namespace kiv
