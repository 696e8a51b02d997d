// The one place that knows every owner of state.
#include "core/start_up.h"

#include "core/model_state.h"
#include "core/preferences.h"
#include "display/view_state.h"

namespace kiv {

void InitialiseAll() {
    InitialisePreferences();
    InitialiseViewState();
    InitialiseModelState();
}

void FinaliseAll() { FinaliseModelState(); }

}  // namespace kiv
