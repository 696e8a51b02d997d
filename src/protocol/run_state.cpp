/*
 * Holds the single run state, created on first use, and resets it by assigning a fresh one.
 */
#include "protocol/run_state.h"

#include <utility>

namespace kiv {

RunState& runState() {
    static RunState instance;
    return instance;
}

void ResetRunState() { runState() = RunState{}; }

Failure RunNote(std::string text) {
    Failure note = Fail(Fault::BadOperands, 0, std::move(text));
    note.y = 100;
    return note;
}

}  // namespace kiv
