#pragma once
// The steps a split along a curve shares between its solid and surface paths.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "kernel/boolean_operation.h"
#include "kernel/curve_split.h"
#include "kernel/new_objects.h"

namespace kiv {

struct CurveSplitRun {
    Objektdaten* object = nullptr;
    Objektdaten* prism = nullptr;
    Objektdaten* prismCopy = nullptr;  // the cylinder the surface parts are cut by
    Vector3 direction;                 // unit, world coordinates
    bool sectionFigure = false;
    const RunControl* control = nullptr;
    const BooleanCalls* calls = nullptr;
    PRhistory* before = nullptr;       // the snapshot of the model before the split
    PRhistory* ahead = nullptr;
    uint8_t projectModified = 0;       // the flag before the split
    CurveSplitParts parts;
};

// The two operands, in order, as the only selection, then the operation with the
// look of `look`. False when it failed: the model is then put back to the state
// before the split, and a failed run's code is in parts.failureCode.
bool RunSplitOperation(CurveSplitRun& run, int operation, Objektdaten* first, Objektdaten* second,
                       uint8_t kind, const Objektdaten& look);

// Back to the model before the split (run again from its snapshot), with the
// snapshots recorded since dropped and no undo step pending.
void RestoreBeforeSplit(const CurveSplitRun& run);

CurveSplitOutcome SplitSolidAlongCurve(CurveSplitRun& run);
CurveSplitOutcome SplitSurfaceAlongCurve(CurveSplitRun& run);

}  // namespace kiv
