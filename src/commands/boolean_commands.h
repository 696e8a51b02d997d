#pragma once
// The Boolean commands: union, intersection and difference of chosen solids,
// the window's part in any Boolean operation (the calls the kernel's
// operations take), and the offer to keep the intersection edges of the last
// run as an object.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_operation.h"

namespace kiv {

// The engine the operations run: RunBooleanEngine, or a test's stand-in.
using BooleanEngineEntry = Outcome<BooleanRunResult> (*)(const BooleanOptions&, const RunControl&);

struct BooleanCommandState {
    // Set by the merge of all intersections when none of its operands is a
    // solid: a closed result then becomes a solid.
    uint8_t NoSolidOperands = 0;
    // Set by a command that runs several operations: a repaired result then
    // asks for the full replay (ReplayPending) instead of running it, since
    // the replay frees the operands still to come.
    uint8_t DeferReplay = 0;
    uint8_t ReplayPending = 0;
    // The engine the operations run; tests put a stand-in here. Nil: RunBooleanEngine.
    BooleanEngineEntry Engine = nullptr;
};
BooleanCommandState& booleanCommands();

// The window's part in a run of the engine for the mode: Esc from the window,
// whose events are let through now and then, and each step with the share
// done of it on the status line.
RunControl BooleanWindowControl(int32_t mode);

// The calls of a Boolean operation run from the window: the views projected
// first; Esc from the window, whose events are let through now and then, and
// each step on the status line (the engine of Engine when set); the merge's
// question asked and its news shown. A failure is shown as the program shows
// it, BooleanMode cleared, the last undo snapshot put back and the failure's
// code kept in ErrorCode (BooleanErrorCode) and BooleanCheckCode, for the rest
// of the program that reads them. A result is recorded as an undo step (not
// for a part of a larger operation) with the warning left in ErrorText; when
// interactive, the scene is drawn again instead (a repaired result by
// running the whole protocol again) and the warning shown.
BooleanCalls BooleanWindowCalls(bool interactive);

// The operation on the selection with the window's calls.
Outcome<BooleanRecord> ApplyBooleanOperation(const BooleanRequest& request, bool interactive);
// The same for callers that read ErrorCode (0 on success) and BooleanCheckCode.
void PerformBooleanOperation(int operation, const std::string& colourName, int32_t lineWidth, int32_t group,
                             bool interactive);

// The ErrorCode the program keeps for a failure of the operation (its message:
// FailureText), and the result-check code (0: none) it keeps in
// BooleanCheckCode.
int32_t BooleanErrorCode(const Failure& failure);
int32_t BooleanCheckCodeOf(const Failure& failure);

// The model built anew from the whole protocol, as after a repaired result.
void ReplayWholeProtocol();

// The menu commands: 2 union, 3 intersection, 4 difference.
void BooleanOperationCommand(int operation);

// A plain copy of the object list's tail, built at once; nil when there is
// none or it could not be built (for IntersectionEdgesAsObject).
Objektdaten* CopyOfLastResult();

// The menu command that merges the chosen objects into one carrying all their
// intersection points and edges: result 2 when two objects were merged, 3 when
// more, 0 when nothing was merged.
void CmdMergeAllIntersections(int& result);

}  // namespace kiv
