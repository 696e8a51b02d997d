#pragma once
// The Boolean commands: union, intersection and difference of chosen solids,
// the step that records any Boolean result in the project, and the offer to
// keep the intersection edges of the last run as an object.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "kernel/boolean_engine.h"

namespace kiv {

// The engine the operations run: RunBooleanEngine, or a test's stand-in.
using BooleanEngineEntry = Outcome<BooleanRunResult> (*)(const BooleanOptions&, const RunControl&);

struct BooleanCommandState {
    // Set by the merge of all intersections when none of its operands is a
    // solid: a closed result then becomes a solid.
    uint8_t NoSolidOperands = 0;
    // Set while a plane cut runs: its Boolean runs record no snapshot of their own.
    uint8_t PlaneCutRunning = 0;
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

// Prepares and runs the engine for model().BooleanMode on the objects in the
// model (the visible part the caller left there), with Esc taken from the
// window and the steps shown on the status line. On success sets the
// regenerate driver's BooleanResultPending and leaves the engine's warning in
// ErrorText; on failure shows its message (as the program shows it), clears
// BooleanMode, restores the last undo snapshot and keeps the failure's code
// in ErrorCode (BooleanErrorCode) and BooleanCheckCode, for the rest of the
// program that reads them. The failure comes back as the value too.
Outcome<BooleanRunResult> RunBooleanOperation();

// One Boolean operation recorded in the project: operation 1..4 on the
// objects of the selection list (two; any number for 1), the result stored
// with the given look.
struct BooleanRequest {
    int operation = 0;
    std::string colour;
    int32_t lineWidth = 1;
    int32_t group = 0;
    // The scene is regenerated at the end and the warning shown; otherwise an
    // undo snapshot is recorded (not during a plane cut), the warning is left
    // in ErrorText and the caller regenerates.
    bool interactive = false;
};
// The stored result (the object list's last) and the engine's warning, empty
// when there is none.
struct BooleanRecord {
    Objektdaten* result = nullptr;
    std::string warning;
};
// A failure has been shown and the state before restored (see
// RunBooleanOperation); ErrorCode and BooleanCheckCode hold its codes.
Outcome<BooleanRecord> ApplyBooleanOperation(const BooleanRequest& request);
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

// The section lists of the last run as a new stored object.
void IntersectionEdgesAsObject();

// The menu command that merges the chosen objects into one carrying all their
// intersection points and edges: result 2 when two objects were merged, 3 when
// more, 0 when nothing was merged.
void CmdMergeAllIntersections(int& result);

}  // namespace kiv
