#pragma once
// How a point being dragged may move: the modal dialog the polygon and
// free-form editors show before the drag, as state its window reads and sets.

#include <cstdint>
#include <string>

#include "core/model_records.h"

namespace kiv {

enum MovePointMode : int32_t {
    MoveInOwnPlane = 0,
    MoveParallelXY,
    MoveParallelYZ,
    MoveParallelZX,
    MoveAlongX,
    MoveAlongY,
    MoveAlongZ,
    MoveAlongVector,
    MoveOntoPoint,
};

struct MovePointState {
    int32_t mode = -1;       // -1 before the callers' first point
    std::string lengthText;  // empty: a free move
    bool keep = false;       // the callers ask no more for the next points
    bool worldSystem = true;
    Extended PointMoveLength = 0;
    uint8_t PointDialogConfirmed = 0;
};
MovePointState& movePoint();

// Before a caller's first point: no mode chosen and the choice not kept.
void ResetMovePointChoice();
// The world-system box is free for the planes and axes, ticked for the rest.
bool WorldSystemBoxEnabled(int32_t mode);
// OK: an empty length is a free move; a formula that fails or is not
// positive refuses (the window beeps). Sets the length and the confirmation.
bool ConfirmMovePoint();
// Closed without OK: a caller always finds a mode.
void CloseMovePoint();

}  // namespace kiv
