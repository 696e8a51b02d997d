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

#include "core/model_records.h"

namespace kiv {

// Values of model().BooleanMode.
enum BooleanModeValue : int32_t {
    BooleanAllIntersections = 1,
    BooleanUnion = 2,
    BooleanIntersection = 3,
    BooleanDifference = 4
};

// ErrorCode of a run that Esc stopped: the lists are half processed, so the
// caller restores the state before the run, as after any failure.
inline constexpr int32_t BooleanCancelledCode = 27;
// ErrorCode of a run where no test point beside a piece could be found.
inline constexpr int32_t BooleanNoTestPointCode = 230;
// ErrorCode of a run-time fault inside the engine.
inline constexpr int32_t BooleanFaultCode = 500;

struct BooleanEngineState {
    // The code of a failed result check (62 to 67, 166, 167) or 500; read by
    // the corner and chamfer commands, which clear it before a run.
    int32_t BooleanCheckCode = 0;
    int32_t IntersectionEdgeCount = 0;  // intersection edges added by the last run
    uint8_t FlushContactFound = 0;      // flush faces or touching edges were met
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

// Runs the engine for model().BooleanMode on the objects of the selection
// list (scaled by model().BooleanFactor first; the caller divides the result).
// Results in ErrorCode, ErrorText and booleanEngine(). Polls ui().escapePressed()
// and shows its phases on the status line.
void RunBooleanEngine();

}  // namespace kiv
