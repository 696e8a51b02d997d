#pragma once
// The measuring commands: they pick elements, show what they measure beside
// the click and leave the numbers for copying; nothing is appended. Each
// repeats until Esc.

namespace kiv {

void CmdMeasurePoint();
void CmdMeasureSegment();
void CmdDistancePointLine();
void CmdDistancePointPlane();
void CmdDistanceLineLine();
void CmdAngleLineLine();
void CmdAnglePlanePlane();
void CmdAngleLinePlane();

}  // namespace kiv
