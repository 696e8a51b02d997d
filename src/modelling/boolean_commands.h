#pragma once
// The Boolean commands: union, intersection and difference of chosen solids,
// the step that records any Boolean result in the project, and the offer to
// keep the intersection edges of the last run as an object.

#include <cstdint>
#include <string>

namespace kiv {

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
    void (*Engine)() = nullptr;
};
BooleanCommandState& booleanCommands();

// Prepares and runs the engine for model().BooleanMode on the objects in the
// model (the visible part the caller left there). On success sets the
// regenerate driver's BooleanResultPending; on failure shows ErrorText (when
// there is one), clears BooleanMode and restores the last undo snapshot, so
// ErrorCode > 0 tells the caller that nothing changed.
void RunBooleanOperation();

// Runs operation 1..4 on the objects of the selection list (two; any number
// for 1) and records the result as a stored object with the given colour,
// line width and group. Interactive: the scene is regenerated at the end;
// otherwise an undo snapshot is recorded (not during a plane cut) and the
// caller regenerates. ErrorCode 0 on success.
void PerformBooleanOperation(int operation, const std::string& colourName, int32_t lineWidth, int32_t group,
                             bool interactive);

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
