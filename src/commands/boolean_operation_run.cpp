// The window's part in a Boolean operation: the views projected before the
// engine runs, Esc and the steps on the status line, the merge's question and
// news, and a failure turned into the message, the codes and the restored
// state the program has always shown.

#include <memory>
#include <string>

#include "commands/boolean_commands.h"
#include "core/failure_message.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_working_lists.h"
#include "platform/display_services.h"
#include "platform/event_pacing.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr TextPair CancelledText = {"Boolean operation cancelled", "Boolesche Operation abgebrochen"};
constexpr int32_t TooLittleResultCode = 11;
constexpr int32_t TooLittleResultMessage = 91;

}  // namespace

RunControl BooleanWindowControl(int32_t mode) {
    RunControl control;
    auto events = std::make_shared<EventPacing>(true);
    control.cancelRequested = [events] {
        events->letThroughWhenDue();
        return ui().escapePressed();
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

// Where the last run stopped, for its failure to end as it always has.
enum class Stop { Inside, Views, Engine, Restored };
struct RunTrack {
    Stop stop = Stop::Inside;
    int32_t code = 0;  // ErrorCode the views or a restore during the run left
};

bool PrepareViews(RunTrack& track) {
    ModelState& m = model();
    track = RunTrack();
    regenerate().BooleanResultPending = 0;
    m.ErrorCode = 0;
    m.ErrorText.clear();
    ClearDisplayList();
    SetUpProjection();
    // The engine reads no face image boxes: they wait for the first reader.
    ProjectAllObjects(FaceBoxes::Owed);
    if (m.ErrorCode <= 0) return true;
    track.stop = Stop::Views;
    track.code = m.ErrorCode;
    return false;
}

Outcome<BooleanRunResult> RunEngine(const BooleanOptions& options, RunTrack& track) {
    ModelState& m = model();
    m.ErrorText.clear();
    const RunControl control = BooleanWindowControl(options.mode);
    Outcome<BooleanRunResult> run = [&]() -> Outcome<BooleanRunResult> {
        if (BooleanEngineEntry engine = booleanCommands().Engine) return engine(options, control);
        ui().resetEscape();  // an Esc that ended an earlier pick is no request to stop this run
        return RunBooleanEngine(options, control);
    }();
    if (!run) {
        track.stop = Stop::Engine;
        return run;
    }
    if (run.value().flushContact) m.ErrorText = MessageText(BooleanFlushContactMessage);
    if (m.ErrorCode > 0 || m.LastKey == RestoreMarkerKey) {  // a stand-in's restore
        track.stop = Stop::Restored;
        track.code = m.ErrorCode;
        return Fail(Fault::NoResult, 0, m.ErrorText);
    }
    regenerate().BooleanResultPending = 1;
    return run;
}

// Every failure of a run ends alike: no section lists, no mode, the state
// before the run, and the failure's code kept for the caller.
void UndoRun(int32_t code, const std::string& message) {
    ModelState& m = model();
    FreeSectionLists();
    m.BooleanMode = 0;
    if (!message.empty()) ShowMessageNear(message, 0, 0);
    RestoreSnapshot(m.CurrentSnapshot);
    m.ErrorCode = code;  // the restore's run cleared it; the caller must see the failure
}

// The engine's failure as the engine used to leave it in the model, then undone.
void UndoFailedRun(const Failure& failure) {
    ModelState& m = model();
    const int32_t code = BooleanErrorCode(failure);
    m.ErrorCode = code;
    if (const int32_t check = BooleanCheckCodeOf(failure)) booleanEngine().BooleanCheckCode = check;
    if (failure.fault == Fault::Cancelled) {
        m.LastKey = EscKey;
        SetStatusText(CurrentText(CancelledText));
        return UndoRun(code, "");
    }
    // The memory message is only shown: the engine never named it in ErrorText.
    if (failure.fault == Fault::OutOfMemory) return UndoRun(code, FailureText(failure));
    m.ErrorText = FailureText(failure);
    UndoRun(code, m.ErrorText);
}

// The header names an object text that could not be kept: a replay could not
// build the result, and the operands' lines are gone. Back to the state before.
void UndoUnstoredResult() {
    ModelState& m = model();
    m.BooleanMode = 0;
    ShowNumberedMessageNear(BooleanMemoryMessage, 0, 0);
    RestoreSnapshot(m.CurrentSnapshot);
    m.ErrorCode = MemoryErrorCode;
}

void Undo(const Failure& failure, const RunTrack& track) {
    switch (track.stop) {
        case Stop::Views: return UndoRun(track.code, "");
        case Stop::Engine: return UndoFailedRun(failure);
        case Stop::Restored: return UndoRun(track.code, failure.text);
        case Stop::Inside: break;
    }
    if (failure.fault == Fault::OutOfMemory) return UndoUnstoredResult();
    regenerate().BooleanResultPending = 0;  // too little came of the run
    UndoRun(TooLittleResultCode, FailureText(failure));
}

void RecordInHistory(const BooleanRequest& request, BooleanRecord& record) {
    displayServices().updateMenuState();
    if (!request.partOfLarger) {  // else the larger operation's final redraw records the snapshot
        SaveUndoSnapshot();
        regenerate().BooleanResultPending = 0;  // recorded: the caller's redraw need not record it again
    }
    model().ErrorText = record.warning;  // for the caller to show
    record.result = model().ObjectListTail;
}

void DrawResult(BooleanRecord& record) {
    displayServices().updateMenuState();
    BooleanCommandState& state = booleanCommands();
    if (record.repaired && state.DeferReplay) state.ReplayPending = 1;
    if (!record.repaired || state.DeferReplay) RegenerateScene(nullptr);
    else ReplayWholeProtocol();
    ShowMessageNear(record.warning, 0, 0);
    record.result = model().ObjectListTail;  // a replay has built it anew
}

}  // namespace

BooleanCalls BooleanWindowCalls(bool interactive) {
    auto track = std::make_shared<RunTrack>();
    BooleanCalls calls;
    calls.prepareViews = [track] { return PrepareViews(*track); };
    calls.runEngine = [track](const BooleanOptions& options) { return RunEngine(options, *track); };
    calls.acceptFace = [] { return ConfirmYesNo(MessageText(250)) == ConfirmYes; };
    calls.noSolidOperands = booleanCommands().NoSolidOperands != 0;
    calls.tell = TellAtOnce;
    calls.failed = [track](const Failure& failure) { Undo(failure, *track); };
    if (interactive) calls.recorded = [](const BooleanRequest&, BooleanRecord& record) { DrawResult(record); };
    else calls.recorded = RecordInHistory;
    calls.snapshotBefore = [] {
        if (!model().CurrentSnapshot) SaveUndoSnapshot();
        return model().CurrentSnapshot;
    };
    calls.restore = RestoreSnapshot;
    calls.dropSince = DropSnapshotsSince;
    calls.copyResult = CopyOfLastResult;
    return calls;
}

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

}  // namespace kiv
