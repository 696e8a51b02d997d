#pragma once
// What the kernel asks of the command layer when it has stored an edited
// object: the short pause between two steps of a command and, for a change
// that is a step of its own, the undo snapshot and the menus brought up to
// date. The command layer installs its implementation at start-up; until then
// the call does nothing, so the kernel runs without history.

namespace kiv {

struct StepServices {
    virtual ~StepServices() = default;
    // An edited object has been stored; ownStep: the change is an undo step.
    virtual void objectStored(bool /*ownStep*/) {}
};

// The implementation in use; one that does nothing until another is installed.
StepServices& stepServices();
// Installs an implementation (nullptr restores the silent one). Not owned.
void setStepServices(StepServices* implementation);

}  // namespace kiv
