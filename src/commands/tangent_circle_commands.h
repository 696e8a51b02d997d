#pragma once
// The commands for circles touching three curves, passing a point and
// touching two curves, and touching a line and two curves.

namespace kiv {

void CmdCircleTangentToThreeCurves();
void CmdCircleThroughPointTangentToCurves();
void CmdCircleTangentToLineAndCurves();

}  // namespace kiv
