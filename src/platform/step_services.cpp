/*
 * Keeps the pointer to the installed StepServices and hands out a silent default while it is null.
 */
#include "platform/step_services.h"

namespace kiv {

namespace {
StepServices* current = nullptr;
}  // namespace

StepServices& stepServices() {
    static StepServices silent;
    return current ? *current : silent;
}

void setStepServices(StepServices* implementation) { current = implementation; }

}  // namespace kiv
