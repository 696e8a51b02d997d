/*
 * Holds the single view state, built on first use and reset by assignment.
 */
#include "display/view_state.h"

namespace kiv {

ViewState& view() {
    static ViewState instance;
    return instance;
}

void InitialiseViewState() { view() = ViewState{}; }

}  // namespace kiv
