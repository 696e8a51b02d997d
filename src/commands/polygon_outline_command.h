#pragma once
// The menu commands for the common outline and the common area of plane
// polygons: the choice of the curves, the pick of the area's point, the
// messages.

#include "kernel/polygon_outline.h"

namespace kiv {

void PolygonOutlineOrArea(PolygonOutlineMode mode);

// Ends the run (EndPolygonOutline) and draws the scene anew.
void FinishPolygonOutline(PolygonOutlineRun& run, bool succeeded);

// The whole run without picks, on the selection, with the window's calls: the
// new object or nil. Nothing selected is not successful and changes nothing.
Objektdaten* PolygonOutlineOrAreaAt(PolygonOutlineMode mode, const Vector3& point, PolygonOutlineResult& result);

}  // namespace kiv
