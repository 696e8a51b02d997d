#pragma once
// The line and plane constructions as commands: each picks its elements,
// appends its result as ordinary objects and repeats until Esc.

namespace kiv {

void CmdIntersectLinePlane();
void CmdIntersectPlanes();
void CmdPerpendicularToPlane();
void CmdParallelToLine();
void CmdSegmentBisector();
void CmdPerpendicularToLine();
void CmdAngleBisectors();
void CmdCommonPerpendicular();
void CmdNormalPlaneThroughPoint();
void CmdNormalPlaneThroughLine();
void CmdSymmetryPlane();
void CmdParallelPlane();
void CmdAddFaces();

}  // namespace kiv
