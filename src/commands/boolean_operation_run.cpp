// The run of the engine between the command and the redraw. It lives with the
// modelling operations rather than in the redraw driver: the driver sits below
// the engine and may not call up to it. Here the engine's failure becomes the
// message, the codes and the restored state the program has always shown.

#include <chrono>
#include <memory>
#include <string>

#include "core/failure_message.h"
#include "core/message_catalogue.h"
#include "platform/message_window.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "commands/boolean_commands.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_working_lists.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr TextPair CancelledText = {"Boolean operation cancelled", "Boolesche Operation abgebrochen"};
constexpr int32_t TooLittleResultCode = 11;
constexpr int32_t TooLittleResultMessage = 91;

}  // namespace

RunControl BooleanWindowControl(int32_t mode) {
    RunControl control;
    auto lastEvents = std::make_shared<std::chrono::steady_clock::time_point>();
    control.cancelRequested = [lastEvents] {
        Ui& u = ui();
        const auto now = std::chrono::steady_clock::now();
        if (now - *lastEvents >= std::chrono::milliseconds(100)) {
            u.processEvents();
            *lastEvents = now;
        }
        return u.escapePressed();
    };
    auto stepText = std::make_shared<std::string>();
    control.stepBegun = [mode, stepText](int step) {
        *stepText = step == BooleanBetweenSteps ? "" : std::string(BooleanModeText(mode)) + BooleanPhaseText(step);
        SetStatusText(*stepText);
    };
    control.progress = [stepText](int percent) { SetStatusText(*stepText + std::to_string(percent) + " %"); };
    return control;
}

namespace {

Outcome<BooleanRunResult> RunEngine(const BooleanOptions& options) {
    const RunControl control = BooleanWindowControl(options.mode);
    if (BooleanEngineEntry engine = booleanCommands().Engine) return engine(options, control);
    ui().resetEscape();  // an Esc that ended an earlier pick is no request to stop this run
    return RunBooleanEngine(options, control);
}

// Every failure ends alike: no section lists, no mode, the state before the
// run, and the failure's code kept for the caller.
Failure UndoRun(const Failure& failure, int32_t code, const std::string& message) {
    ModelState& m = model();
    FreeSectionLists();
    m.BooleanMode = 0;
    if (!message.empty()) ShowMessageNear(message, 0, 0);
    RestoreSnapshot(m.CurrentSnapshot);
    m.ErrorCode = code;  // the restore's run cleared it; the caller must see the failure
    return failure;
}

// The engine's failure as the engine used to leave it in the model, then undone.
Failure UndoFailedRun(const Failure& failure) {
    ModelState& m = model();
    const int32_t code = BooleanErrorCode(failure);
    m.ErrorCode = code;
    if (const int32_t check = BooleanCheckCodeOf(failure)) booleanEngine().BooleanCheckCode = check;
    if (failure.fault == Fault::Cancelled) {
        m.LastKey = EscKey;
        SetStatusText(CurrentText(CancelledText));
        return UndoRun(failure, code, "");
    }
    // The memory message is only shown: the engine never named it in ErrorText.
    if (failure.fault == Fault::OutOfMemory) return UndoRun(failure, code, FailureText(failure));
    m.ErrorText = FailureText(failure);
    return UndoRun(failure, code, m.ErrorText);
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

int32_t BooleanErrorCode(const Failure& failure) {
    switch (failure.fault) {
        case Fault::Cancelled: return BooleanCancelledCode;
        case Fault::OutOfMemory: return MemoryErrorCode;
        default: break;
    }
    if (failure.message == BooleanNoTestPointMessage) return BooleanNoTestPointCode;
    if (failure.message == BooleanFaultMessage) return BooleanFaultCode;
    if (failure.fault == Fault::NoResult && (failure.message == 0 || failure.message == TooLittleResultMessage))
        return TooLittleResultCode;
    return failure.message;
}

int32_t BooleanCheckCodeOf(const Failure& failure) {
    if (failure.fault == Fault::Inconsistent && failure.message == BooleanFaultMessage) return BooleanFaultCode;
    if (failure.fault != Fault::NoResult || failure.message == 0 || failure.message == TooLittleResultMessage)
        return 0;
    return failure.message;
}

Outcome<BooleanRunResult> RunBooleanOperation() {
    ModelState& m = model();
    m.ErrorCode = 0;
    m.ErrorText.clear();
    ClearDisplayList();
    SetUpProjection();
    ProjectAllObjects();
    // The caller has already taken the operands' lines out: a run refused here
    // must be undone like a failed one, or the operands would be lost.
    if (m.ErrorCode > 0) return UndoRun(Fail(Fault::BadOperands), m.ErrorCode, "");
    if (!Runnable()) return UndoRun(Fail(Fault::NoResult), TooLittleResultCode, "");
    m.ErrorText.clear();
    Outcome<BooleanRunResult> run = RunEngine({m.BooleanMode, m.BooleanFactor});
    if (!run) return UndoFailedRun(run.failure());
    if (run.value().flushContact) m.ErrorText = MessageText(BooleanFlushContactMessage);
    if (m.ErrorCode > 0 || m.LastKey == RestoreMarkerKey)  // a stand-in's restore
        return UndoRun(Fail(Fault::NoResult), m.ErrorCode, m.ErrorText);
    if (m.PointCount < 2 || m.EdgeCount < 1) {
        const Failure failure = Fail(Fault::NoResult, TooLittleResultMessage);
        return UndoRun(failure, TooLittleResultCode, MessageText(TooLittleResultMessage));
    }
    regenerate().BooleanResultPending = 1;
    m.LastKey = 0;
    return run;
}

}  // namespace kiv
