#pragma once
// The window's answer to a stoppable protocol run: Esc stops it. The run is
// installed with it at start-up (InstallRunStopCheck).

#include "display/regenerate.h"

namespace kiv {

// A check for one run: an Esc pressed before the run is no request to stop
// it; the window's events come through about every tenth of a second; once
// Esc is seen it is spent on the run, so that the drawing of what was built
// goes on, and the check keeps answering true.
StopCheck EscapeStopCheck();

}  // namespace kiv
