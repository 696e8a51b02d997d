#pragma once
// The intersection points of a line, a plane or a second curve with a curve:
// each runs until Esc, writes a point object per result and makes a new
// intersection point a vertex of the curve it lies on.

namespace kiv {

void CmdIntersectLineCurve();
void CmdIntersectPlaneCurve();
void CmdIntersectCurves();

}  // namespace kiv
