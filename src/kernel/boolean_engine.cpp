#include "kernel/boolean_engine.h"

#include <new>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_operations.h"
#include "kernel/boolean_edge_split.h"
#include "kernel/boolean_intersection_edges.h"
#include "kernel/boolean_operand_backup.h"
#include "kernel/boolean_run.h"
#include "kernel/boolean_working_lists.h"

namespace kiv {

namespace {

void ScaleOperands(Extended scale) {
    ModelState& m = model();
    for (SelectionEntry* s : Walk(m.SelectionHead, m.SelectionTail)) {
        ScaleObject(s->object, scale);
        UpdateObjectBounds(s->object);
    }
}

void FreeEverything() {
    FreeBooleanWorkingLists();
    FreeSectionLists();
}

// A union, intersection or difference needs its two operands, and the object
// list must hold just them.
bool OperandsFitMode(int32_t mode) {
    const ModelState& m = model();
    if (mode == BooleanAllIntersections) return true;
    return mode >= BooleanUnion && mode <= BooleanDifference && Length(m.ObjectListHead, m.ObjectListTail) == 2 &&
           Length(m.SelectionHead, m.SelectionTail) == 2;
}

// A result thinner than the tolerance is no solid, settled or not.
constexpr int32_t ThinResultMessage = 62;

Failure EngineFault() { return Fail(Fault::Inconsistent, BooleanFaultMessage); }

void RunPhaseOne(BooleanRun& run) {
    try {
        ComputeIntersectionEdges(run);
    } catch (const std::bad_alloc&) {
        run.Fail(Fail(Fault::OutOfMemory, BooleanMemoryMessage));
    } catch (...) {
        run.Fail(EngineFault());
    }
}

void RunLaterPhases(BooleanRun& run) {
    try {
        SplitAndClassifyEdges(run);
        if (run.Cancelled() || run.Failed()) return;
        if (run.mode == BooleanAllIntersections) SettleAllIntersections();
        else if (Status settled = ReorganiseBooleanResult(run); !settled) run.Fail(settled.failure());
    } catch (const std::bad_alloc&) {
        run.Fail(Fail(Fault::OutOfMemory, BooleanMemoryMessage));
    } catch (...) {
        run.Fail(EngineFault());
    }
}

// Every failure frees what the run built beside the model.
Outcome<BooleanRunResult> Stop(const Failure& failure) {
    FreeEverything();
    return failure;
}

Outcome<BooleanRunResult> Finish(BooleanRun& run) {
    if (run.Failed()) return Stop(*run.failure);
    if (run.Cancelled()) return Stop(Fail(Fault::Cancelled));
    FreeBooleanWorkingLists();
    return BooleanRunResult{run.intersectionEdgeCount, run.flushContact};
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

namespace {

// One run on the scaled operands; the settling fills `unsettled` before a
// move of it stands.
Outcome<BooleanRunResult> RunOnce(const BooleanOptions& options, const RunControl& control, ContactWays settling,
                                  OperandBackup& unsettled, ContactWays& settledBy) {
    BooleanRun run;
    run.control = &control;
    run.scale = options.scale;
    run.Prepare(options.mode, settling, &unsettled);
    settledBy = run.settledBy;
    RunPhaseOne(run);
    run.Begin(BooleanBetweenSteps);
    if (run.Cancelled()) return Stop(Fail(Fault::Cancelled));  // Esc outweighs a fault of this phase
    if (run.Failed()) return Finish(run);
    run.Begin(BooleanSplittingStep);
    run.flushContact = false;  // only what the splitting meets counts
    RunLaterPhases(run);
    return Finish(run);
}

// Esc, a lack of memory and a result too thin to be a solid are no fault of
// the settling.
bool RefusalOfTheSettling(const Failure& failure) {
    return failure.fault != Fault::Cancelled && failure.fault != Fault::OutOfMemory &&
           failure.message != ThinResultMessage;
}

}  // namespace

Outcome<BooleanRunResult> RunBooleanEngine(const BooleanOptions& options, const RunControl& control) {
    FreeBooleanWorkingLists();
    if (!OperandsFitMode(options.mode)) return Fail(Fault::BadOperands, BooleanFaultMessage);
    control.begin(BooleanCrossingStep);
    ScaleOperands(options.scale);
    OperandBackup unsettled;
    ContactWays allowed = options.settleContacts ? EveryContactWay : 0, taken = 0;
    Outcome<BooleanRunResult> run = RunOnce(options, control, allowed, unsettled, taken);
    // A contact the settling could not make clean: the run again in the ways
    // not yet taken, at last as it goes without the settling.
    while (!run && unsettled.Taken() && RefusalOfTheSettling(run.failure())) {
        allowed &= static_cast<ContactWays>(~taken);
        unsettled.Restore();
        control.begin(BooleanCrossingStep);
        run = RunOnce(options, control, allowed, unsettled, taken);
    }
    return run;
}

}  // namespace kiv
