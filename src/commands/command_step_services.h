#pragma once
// The command layer's answer to a kernel that has stored an edited object.

#include "platform/step_services.h"

namespace kiv {

StepServices& commandStepServices();

}  // namespace kiv
