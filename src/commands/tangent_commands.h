#pragma once
// The menu commands that draw tangents and normals of picked curves. Each
// repeats its picks until Esc; a touching point or foot inside an edge
// becomes a vertex of its curve, which is stored again.

namespace kiv {

void CmdTangentAtPoint();
void CmdNormalAtPoint();
void CmdTangentFromPoint();
void CmdNormalFromPoint();
void CmdTangentParallelToLine();
void CmdCommonTangent();

}  // namespace kiv
