#pragma once
// The Boolean engine: union, intersection and difference of two polyhedral
// solids, and every intersection edge of any number of objects. It works in
// place on the global point, edge and face lists, which hold nothing but the
// operands while it runs; afterwards they hold the result.
//
// Phases: intersection edges of every face pair; splitting and classifying
// every operand edge against the other operand; reorganisation of what is left
// into one clean result, and its check.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// Values of model().BooleanMode.
enum BooleanModeValue : int32_t {
    BooleanAllIntersections = 1,
    BooleanUnion = 2,
    BooleanIntersection = 3,
    BooleanDifference = 4
};

// The codes the program keeps in ErrorCode after a failed run (the command
// layer's BooleanErrorCode): Esc stopped it; no test point beside a piece was
// found; a run-time fault inside the engine.
inline constexpr int32_t BooleanCancelledCode = 27;
inline constexpr int32_t BooleanNoTestPointCode = 230;
inline constexpr int32_t BooleanFaultCode = 500;

// Messages a run's failure names.
inline constexpr int32_t BooleanNoTestPointMessage = 190;
inline constexpr int32_t BooleanFaultMessage = 192;
inline constexpr int32_t BooleanMemoryMessage = 180;
// The warning that goes with a result where flush faces or touching edges were met.
inline constexpr int32_t BooleanFlushContactMessage = 23;

// The steps of a run as RunControl::begin numbers them; Settling is not
// begun for all intersection edges.
enum BooleanStep : int { BooleanBetweenSteps = 0, BooleanCrossingStep = 1, BooleanSplittingStep = 2,
                         BooleanSettlingStep = 3 };

struct BooleanOptions {
    int32_t mode = 0;    // BooleanModeValue
    Extended scale = 1;  // the operands are scaled by it first; the caller divides the result
    // Contacts within the point tolerance are made exact first (SettleContacts).
    bool settleContacts = true;
};

// What a successful run hands back besides the result in the global lists.
struct BooleanRunResult {
    int32_t intersectionEdgeCount = 0;  // intersection edges the run added
    // Flush faces or touching edges were met: the result comes with warning
    // BooleanFlushContactMessage and may hold an edge off its faces.
    bool flushContact = false;
    // Where the result's faces form one sealed shell: per face, in list
    // order, 1 where its plane must turn to face out (OrientFacesOutward).
    std::vector<uint8_t> faceTurns;
};

// Left between runs: the section lists of the last run, and the check code
// the corner, chamfer and cut commands read.
struct BooleanEngineState {
    // The code of a failed result check (62 to 67, 166, 167) or 500 of the
    // last failed operation; set by the command layer, cleared by its readers.
    int32_t BooleanCheckCode = 0;
    // Copies of every intersection-line segment of the last run, not part of
    // the model: consecutive point pairs joined by the edges. Their owners free
    // them (FreeSectionLists).
    PointNode* SectionPointsHead = nullptr;
    PointNode* SectionPointsTail = nullptr;
    EdgeNode* SectionEdgesHead = nullptr;
    EdgeNode* SectionEdgesTail = nullptr;
};

BooleanEngineState& booleanEngine();
// Start-up state; frees the section lists and every working list of a run.
void ResetBooleanEngineState();
void FreeSectionLists();

// Runs the engine for options.mode on the objects of the selection list, which
// must be the whole object list (two objects for a union, intersection or
// difference). Esc and the progress of the steps go through the control. A
// failure (Cancelled, OutOfMemory, BadOperands, NoResult for a failed check
// of the result, Inconsistent) leaves the lists half processed: the caller
// restores the state before the run. Never reports to the user.
Outcome<BooleanRunResult> RunBooleanEngine(const BooleanOptions& options, const RunControl& control = {});

}  // namespace kiv
