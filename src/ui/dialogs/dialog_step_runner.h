#pragma once
// The steps of a tool dialog that may wait for picks (its picks, its OK), run
// as commands. However the dialog ends, the pick its running step waits for
// ends first, as by Esc; a step asked for before the end does not begin after.

#include <functional>

namespace kiv {

class DialogStepRunner {
public:
    using CommandRun = std::function<void(std::function<void()>)>;

    // Runs the step through `runCommand`.
    void run(const CommandRun& runCommand, std::function<void()> step);
    // First of all when the dialog ends.
    void dialogEnds();
    // The dialog ended while the running step waited: nothing the step took
    // may reach the dialog, and the step must not show it again.
    bool endedDuringStep() const { return ends_ != stepBeganAt_; }

private:
    int ends_ = 0;         // how often the dialog has ended
    int stepBeganAt_ = 0;  // ends_ when the running step began
    int stepsUnderWay_ = 0;
};

}  // namespace kiv
