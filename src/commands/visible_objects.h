#pragma once
// The geometric objects that are not faded out.

#include "core/model_state.h"

namespace kiv {

inline int VisibleObjectCount() { return model().ObjectCount - model().HiddenObjectCount; }

}  // namespace kiv
