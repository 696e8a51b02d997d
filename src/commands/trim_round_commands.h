#pragma once
// Two picked segments trimmed to their common point, or rounded off with a
// tangent arc of a chosen radius. Both replace the segments by new ones and
// repeat until Esc.

namespace kiv {

void CmdTrimLines();
void CmdRoundLines();

}  // namespace kiv
