#pragma once
// The interactive side of splitting an object along a curve: the picks of the
// guide curve and of a plane whose normal gives the direction, and the run of
// the split with its messages and the redraw.

#include <functional>

#include "core/model_records.h"
#include "core/vectors.h"
#include "kernel/curve_split.h"

namespace kiv {

// Picks a polygon or curve (plane figures and curves only, locked groups
// too) until one with at least 3 points and at most one face is taken or the
// pick is cancelled; nil then. `refused` is told of every other pick.
Objektdaten* PickSplitGuideCurve(const std::function<void()>& refused = {});

// The unit normal of a plane picked in the drawing, or through the snap
// dialog while extendedSnap; in the active user system unless world. False
// when no plane was picked. The extended-snap option is put back when it was
// used.
bool PickSplitPlaneNormal(bool extendedSnap, bool world, Vector3& direction);

// The window's part in a split of the object: a short pause between the
// steps (unless not wanted) and message 300 before the Boolean runs on a solid
// its templates do not describe.
RunControl CurveSplitWindowControl(const Objektdaten* object, bool pauses);

// Runs the split, shows why it did not happen and draws the scene again.
CurveSplitOutcome RunCurveSplitCommand(const CurveSplitRequest& request, CurveSplitParts& parts);

}  // namespace kiv
