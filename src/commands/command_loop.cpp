/*
 * Repeats a command's step until a pick ends with Esc, running after each pass what the step left
 * behind. The step's return value steers the loop, while the lines to run are found through
 * NewObjectFirstLine and PointObjectCreated, which the append routines of the command framework
 * set. Pick mode is begun again after each run and ended once, before the clean drawing is
 * restored.
 */
#include "commands/command_loop.h"

#include "commands/command_framework.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "picking/pick_wait.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr size_t CancelSuffix = 10;  // ", cancel <esc>"

void RunAppendedLines(CommandStep outcome) {
    ProtocolComposition& c = protocolComposition();
    // The object exists already, so no line is to be run; a first line left from an earlier pass
    // would be run again.
    if (outcome == CommandStep::Built) c.NewObjectFirstLine = nullptr;
    if (outcome == CommandStep::PointAppended) {
        const uint8_t created = commandState().PointObjectCreated;
        // An undo snapshot is due only when a marker was really written. Otherwise the stale first
        // line is dropped and the scene is just redrawn.
        model().UndoSnapshotPending = created;
        if (!created) c.NewObjectFirstLine = nullptr;
    }
    RegenerateScene(c.NewObjectFirstLine);
}

}  // namespace

std::string CommandPrompt(const TextPair& entry) { return CurrentText(entry) + CurrentText(PromptTexts[CancelSuffix]); }

CommandStep AfterInvalidPick(uint16_t key, int message) {
    // Tested first, so leaving with Esc shows no message.
    if (key == PickEscKey) return CommandStep::Stop;
    if (message > 0) ShowNumberedMessageNear(message, 0, 0);
    return CommandStep::Again;
}

void RunRepeatingCommand(const std::function<CommandStep()>& step) {
    BeginPickMode();
    for (;;) {
        const CommandStep outcome = step();
        // Checked before the outcome is looked at, so even appended lines are not run once the
        // window is closing.
        if (pick().MainWindowClosing) return;
        if (outcome == CommandStep::Stop) break;
        // Pick mode is still on and nothing has changed, so the next pass starts without a redraw.
        if (outcome == CommandStep::Again) continue;
        RunAppendedLines(outcome);
        BeginPickMode();
    }
    EndPickMode();
    EndPickAndRedraw();
}

void RunWithEdgeSnap(const std::function<CommandStep()>& step) {
    pick().SnapToEdges = 1;
    RunRepeatingCommand(step);
    // Also reached when the window is closing, since the loop returns normally then; edge snapping
    // does not outlast the command.
    pick().SnapToEdges = 0;
    pick().SnapEdge = nullptr;
}

}  // namespace kiv
