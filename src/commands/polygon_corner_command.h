#pragma once
// The command that rounds corners of plane polygons and polylines, one picked
// corner after the other until Esc. Opened from a pop-up on a point, it starts
// with the object and point the pop-up was opened on.

namespace kiv {

void RoundPolygonCorner();

}  // namespace kiv
