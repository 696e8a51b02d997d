// The run of the engine between the command and the redraw. It lives with the
// modelling operations rather than in the redraw driver: the driver sits below
// the engine and may not call up to it.

#include <string>

#include "core/message_catalogue.h"
#include "core/message_window.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "modelling/boolean_commands.h"
#include "modelling/boolean_engine.h"

namespace kiv {

namespace {

constexpr TextPair CancelledText = {"Boolean operation cancelled", "Boolesche Operation abgebrochen"};
constexpr int32_t TooLittleResultCode = 11;

void RunEngine() {
    void (*engine)() = booleanCommands().Engine;
    if (engine) engine();
    else RunBooleanEngine();
}

// Every failure ends alike: no section lists, no mode, the state before the run.
void UndoRun(const std::string& message) {
    ModelState& m = model();
    FreeSectionLists();
    m.BooleanMode = 0;
    if (!message.empty()) ShowMessageNear(message, 0, 0);
    const int32_t code = m.ErrorCode;
    RestoreSnapshot(m.CurrentSnapshot);
    m.ErrorCode = code;  // the restore's run cleared it; the caller must see the failure
}

bool Runnable() {
    const ModelState& m = model();
    if (m.ObjectCount <= 1) return false;
    return m.BooleanMode == BooleanAllIntersections ||
           (m.FaceCount > 1 && m.BooleanMode >= BooleanUnion && m.BooleanMode <= BooleanDifference);
}

}  // namespace

BooleanCommandState& booleanCommands() {
    static BooleanCommandState state;
    return state;
}

void RunBooleanOperation() {
    ModelState& m = model();
    m.ErrorCode = 0;
    m.ErrorText.clear();
    ClearDisplayList();
    SetUpProjection();
    ProjectAllObjects();
    // The caller has already taken the operands' lines out: a run refused here
    // must be undone like a failed one, or the operands would be lost.
    if (m.ErrorCode > 0) return UndoRun("");
    if (!Runnable()) {
        m.ErrorCode = TooLittleResultCode;
        return UndoRun("");
    }
    m.ErrorText.clear();
    RunEngine();
    if (m.ErrorCode == BooleanCancelledCode) {
        SetStatusText(CurrentText(CancelledText));
        return UndoRun("");
    }
    if (m.ErrorCode == MemoryErrorCode && m.ErrorText.empty()) return UndoRun(MessageText(180));
    if (m.ErrorCode > 0 || m.LastKey == RestoreMarkerKey) return UndoRun(m.ErrorText);
    if (m.PointCount < 2 || m.EdgeCount < 1) {
        m.ErrorCode = TooLittleResultCode;
        return UndoRun(MessageText(91));
    }
    regenerate().BooleanResultPending = 1;
    m.LastKey = 0;
}

}  // namespace kiv
