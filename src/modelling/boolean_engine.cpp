/*
 * Runs one Boolean operation in place on the global model lists. RunBooleanEngine checks and
 * scales the operands, prepares one BooleanRun and passes it first to the search for intersection
 * edges, then to the splitting and reorganising. Exceptions in these phases become error codes, so
 * the caller reads the outcome from ErrorCode and ErrorText. Nothing here restores the model after
 * a failure; that is left to the caller.
 */
#include "modelling/boolean_engine.h"

#include <new>
#include <string>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/message_window.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_operations.h"
#include "core/status_texts.h"
#include "modelling/boolean_edge_split.h"
#include "modelling/boolean_intersection_edges.h"
#include "modelling/boolean_run.h"
#include "modelling/boolean_working_lists.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr int FaultMessage = 192;
constexpr int FlushContactMessage = 23;

void ScaleOperands() {
    ModelState& m = model();
    for (SelectionEntry* s : Walk(m.SelectionHead, m.SelectionTail)) {
        ScaleObject(s->object, m.BooleanFactor);
        UpdateObjectBounds(s->object);
    }
}

void FreeEverything() {
    FreeBooleanWorkingLists();
    FreeSectionLists();
}

// Esc leaves the lists half processed: a failure the caller undoes.
void Cancel() {
    model().ErrorCode = BooleanCancelledCode;
    FreeEverything();
}

bool EscapePressed() { return model().LastKey == EscKey; }

// A union, intersection or difference needs its two operands, and the object
// list must hold just them.
bool OperandsFitMode() {
    const ModelState& m = model();
    if (m.BooleanMode == BooleanAllIntersections) return true;
    // Both lists must count 2: a difference with three selected objects ends with code 500 before
    // anything is scaled.
    return m.BooleanMode >= BooleanUnion && m.BooleanMode <= BooleanDifference &&
           Length(m.ObjectListHead, m.ObjectListTail) == 2 && Length(m.SelectionHead, m.SelectionTail) == 2;
}

void Fault(bool afterPhaseOne) {
    ModelState& m = model();
    m.ErrorCode = BooleanFaultCode;
    m.ErrorText = MessageText(FaultMessage);
    // Without the flag BooleanCheckCode keeps its value, and working lists stay until the next
    // run, which frees them first.
    if (!afterPhaseOne) return;
    booleanEngine().BooleanCheckCode = BooleanFaultCode;
    FreeEverything();
}

// Memory refused: the caller shows the memory message.
void OutOfMemory() {
    model().ErrorCode = MemoryErrorCode;
    FreeEverything();
}

void RunPhaseOne(BooleanRun& run) {
    try {
        ComputeIntersectionEdges(run);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    } catch (...) {
        Fault(false);
    }
}

void RunLaterPhases(BooleanRun& run, const std::string& modeText) {
    ModelState& m = model();
    try {
        SplitAndClassifyEdges(run, modeText + BooleanPhaseText(2));
        // The lists are still held here: RunBooleanEngine turns Esc into a cancel and frees the
        // working lists after an error.
        if (EscapePressed() || m.ErrorCode > 0) return;
        if (run.mode == BooleanAllIntersections) SettleAllIntersections();
        else ReorganiseBooleanResult();
        if (m.ErrorCode > 0) FreeEverything();
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    } catch (...) {
        Fault(true);
    }
}

}  // namespace

BooleanEngineState& booleanEngine() {
    static BooleanEngineState state;
    return state;
}

void FreeSectionLists() {
    BooleanEngineState& e = booleanEngine();
    FreeList(e.SectionPointsHead, e.SectionPointsTail);
    FreeList(e.SectionEdgesHead, e.SectionEdgesTail);
}

void ResetBooleanEngineState() {
    FreeEverything();
    booleanEngine() = BooleanEngineState{};
}

void RunBooleanEngine() {
    ModelState& m = model();
    BooleanEngineState& e = booleanEngine();
    const std::string modeText = BooleanModeText(m.BooleanMode);
    FreeBooleanWorkingLists();
    ui().resetEscape();  // an Esc that ended an earlier pick is no request to stop this run
    if (!OperandsFitMode()) return Fault(false);
    SetStatusText(modeText + BooleanPhaseText(1));
    e.FlushContactFound = 0;
    // Must come before Prepare, which files faces by their boxes and points by position.
    ScaleOperands();
    BooleanRun run;
    run.Prepare();
    RunPhaseOne(run);
    SetStatusText("");
    // Esc outranks an error of phase one; after the later phases an error keeps its own code
    // instead.
    if (EscapePressed()) return Cancel();
    // ErrorCode is not cleared in this function, so a positive code left from before would end the
    // run here.
    if (m.ErrorCode > 0) return;
    SetStatusText(modeText + BooleanPhaseText(2));
    // Cleared again, so only contacts met from here on lead to the message at the end.
    e.FlushContactFound = 0;
    RunLaterPhases(run, modeText);
    if (m.ErrorCode <= 0 && EscapePressed()) return Cancel();
    FreeBooleanWorkingLists();
    // A contact is a notice: ErrorCode stays as it is, and a text already set wins.
    if (e.FlushContactFound && m.ErrorText.empty()) m.ErrorText = MessageText(FlushContactMessage);
}

}  // namespace kiv
