#pragma once
// The loop of a command that repeats until Esc: the command writes only its
// picks and its computation as one step; the loop keeps the pick mode, runs
// the lines a step appended and restores the clean drawing at the end.

#include <cstdint>
#include <functional>
#include <string>

#include "core/status_texts.h"

namespace kiv {

// What one pass of a repeating command ended with.
enum class CommandStep {
    Stop,          // a pick ended with Esc
    Again,         // nothing to append (an invalid pick, a failed computation)
    Appended,      // lines appended from NewObjectFirstLine on
    PointAppended, // AppendPointObject ran; when it made no marker only a redraw follows
    Built          // an object was built at once (AddObjectFromTemplate): only a redraw follows
};

// The entry of a prompt table in the current language with the ending
// ", cancel <esc>".
std::string CommandPrompt(const TextPair& entry);

// The outcome of a pick that gave no valid element: Esc stops; anything else
// asks again, after the numbered message (76 point, 77 object, 78 plane) when
// one is given.
CommandStep AfterInvalidPick(uint16_t key, int message = 0);

// Runs the step in pick mode until it stops, running what each pass appended.
// Ends the pick with the clean drawing restored; returns at once, drawing
// nothing, when the main window is closing.
void RunRepeatingCommand(const std::function<CommandStep()>& step);
// The same with edge snapping on while it runs.
void RunWithEdgeSnap(const std::function<CommandStep()>& step);

}  // namespace kiv
