#include "protocol/run_state.h"

namespace kiv {

RunState& runState() {
    static RunState instance;
    return instance;
}

void ResetRunState() { runState() = RunState{}; }

}  // namespace kiv
