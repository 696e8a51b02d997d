#pragma once
// The conic commands: the parabolas through four picked points and the conic
// through five, drawn with their characteristic points and lines; each
// repeats until Esc.

namespace kiv {

void CmdParabolaThroughFourPoints();
void CmdConicThroughFivePoints();

}  // namespace kiv
