// The one place that knows every owner of state.
#include "core/start_up.h"

#include "core/message_window.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "display/view_state.h"

namespace kiv {

void InitialiseAll() {
    InitialisePreferences();
    InitialiseViewState();
    InitialiseModelState();
    ResetObjectTextCache();
    InitialiseMessageWindow();
}

void FinaliseAll() {
    ResetObjectTextCache();
    FinaliseModelState();
}

}  // namespace kiv
