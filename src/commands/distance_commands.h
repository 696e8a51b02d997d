#pragma once
// The constructions at a distance asked for at the start of every cycle:
// cancelling the distance ends the command.

namespace kiv {

// Two parallels to a picked line inside a picked construction plane.
void CmdParallelAtDistance();
// Two plane patches on both sides of a picked plane.
void CmdParallelPlaneAtDistance();

}  // namespace kiv
