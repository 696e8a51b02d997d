#include "platform/pick_state.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "platform/message_window.h"
#include "platform/ui.h"

namespace kiv {

namespace {
constexpr TextPair CommandClosedText = {"The last command will be closed.", "Der letzte Befehl wird beendet."};
constexpr int TimedCentred = -100;
constexpr int MessageTop = 100;
}  // namespace

PickState& pick() {
    static PickState instance;
    return instance;
}

void InitialisePickState() { pick() = PickState{}; }

void ResetPickState() {
    PickState& p = pick();
    p.PickedObject = nullptr;
    p.PickedPoint = nullptr;
    p.PickedEdge = nullptr;
    prefs().SelectionPreset = 0;
}

// The waiting pick returns Esc and its command unwinds; nothing new starts
// inside it (the window queues the next command until it has returned).
bool EndWaitingPick() {
    PickState& p = pick();
    if (!p.PickActive) return false;
    ShowMessageNear(CurrentText(CommandClosedText), TimedCentred, MessageTop);
    p.PickActive = 0;
    p.CommandCancelled = 1;
    model().LastKey = EscKey;
    ui().cancelPick();
    return true;
}

void CancelRunningCommand() {
    if (!EndWaitingPick()) {
        PickState& p = pick();
        p.ReportMouseMoves = 0;
        p.CommandCancelled = 0;
    }
    ClearSelection();
}

}  // namespace kiv
