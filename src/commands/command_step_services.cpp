/*
 * Answers a stored object with a delay and, if it was a step of its own, with an undo snapshot
 * followed by a refresh of the menu state.
 */
#include "commands/command_step_services.h"

#include "display/undo_history.h"
#include "picking/pick_wait.h"
#include "platform/display_services.h"

namespace kiv {

namespace {

struct CommandStepServices : StepServices {
    void objectStored(bool ownStep) override {
        BusyDelay();
        if (!ownStep) return;
        SaveUndoSnapshot();
        displayServices().updateMenuState();
    }
};

}  // namespace

StepServices& commandStepServices() {
    static CommandStepServices instance;
    return instance;
}

}  // namespace kiv
