#pragma once
// What the central projection dialog does with its fields (viewDialogs().central:
// H as x, y, z, the distance, L and B): its show fills them from the model,
// its OK test-projects every visible point before the setting is taken, and
// the range of its distance scroll bar follows the distance.

#include <optional>

#include "core/vectors.h"
#include "display/view_angle_dialogs.h"

namespace kiv {

struct DistanceScrollRange {
    int minimum = 0, maximum = 0, position = 0, largeChange = 1;
};
// Up to 25 times the distance, at most 32000; the thumb stays inside.
DistanceScrollRange DistanceScrollRangeOf(Extended distance);

struct CentralShow {
    bool pressOk = false;                      // the setting is to be applied at once
    std::optional<DistanceScrollRange> range;  // the distance bar's new range
};
// On show: unless the settings are kept, H and the distance from the model's
// centre and size; the settings are kept from then on. Nothing to apply when
// no object is visible.
CentralShow PrepareCentralDialog();

// OK: checked, test-projected and applied; the drawing shows the perspective.
DialogOutcome ConfirmCentralProjection(const DialogFrame& frame);

}  // namespace kiv
