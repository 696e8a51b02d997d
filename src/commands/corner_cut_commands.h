#pragma once
// The commands that cut corners: one corner whose three edges the user picks,
// with a distance along each, and every corner of a solid with one distance.

#include <array>

#include "core/model_records.h"
#include "kernel/corner_cuts.h"

namespace kiv {

struct CornerPick {
    Objektdaten* object = nullptr;
    const PointNode* corner = nullptr;
    CornerEdges edges{};
};

// The three edges picked in turn, each checked against its distance; false
// when the user pressed Esc, a distance was too long (shown under its field)
// or the main window is closing.
bool PickCornerEdges(const std::array<Extended, 3>& distances, CornerPick& pick);

// The OK action of the dialog in corner mode: the picks, the cut, the redraw.
void CutOneCorner(Extended a1, Extended a2, Extended a3);

// How the all-corners command ended: Ended (cancelled, refused or failed;
// the menu item stops), DistanceTooLong (shown under the field; the item asks
// again) or Cut (the item asks again for the next round).
enum class AllCornersOutcome { Ended, DistanceTooLong, Cut };

// The all-corners command: the object (preselected, the only visible one, or
// picked), the distance from the modal dialog, then the cuts. distance gets
// the value read; object the last result, or nil when the command ended.
AllCornersOutcome CutAwayAllCorners(Extended& distance, Objektdaten*& object);

// The menu command: the all-corners command again and again until it ends;
// object is nil then.
void CmdCutAllCorners(Objektdaten*& object);

}  // namespace kiv
