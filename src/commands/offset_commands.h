#pragma once
// The commands that derive curves from a picked curve, repeating until Esc:
// parallel curves, evolvents and parallel polygons.

namespace kiv {

// kind 'P' parallel curves at ±d, 'E' the evolvent from the picked vertex,
// 'Y' parallel polygons at ±d.
void CmdOffsetCurveOrEvolvent(char kind);

}  // namespace kiv
