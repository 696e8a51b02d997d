#pragma once
// A scripted Esc for stopping a pass part-way.

#include "platform/headless_ui.h"

namespace kiv::test {

// Esc from the poll after so many, whatever the run resets.
class EscapeAfterPolls : public HeadlessUi {
public:
    explicit EscapeAfterPolls(int polls) : left_(polls) {}
    bool escapePressed() override { return left_-- <= 0; }
    void resetEscape() override {}

private:
    int left_;
};

}  // namespace kiv::test
