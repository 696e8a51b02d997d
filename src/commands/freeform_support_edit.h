#pragma once
// Changing a free-form surface by moving its support points: the surface
// follows each move at once; at the end the changes are kept, with the
// surface then built from a new stored support set, or dropped by running
// the protocol again as it stood.

#include <cstdint>
#include <functional>
#include <string>

#include "commands/freeform_dialog.h"
#include "core/model_records.h"

namespace kiv {

struct SupportEdit {
    SupportGridOfSurface found;  // the surface, its grid object and subdivision
    bool changed = false;
};

// Moves the index-th (1-based) grid point and rebuilds the surface's net
// points; false with the net's fault in errorText, the surface then unchanged.
bool MoveSupportPoint(SupportEdit& edit, int32_t index, const Vector3& position, std::string& errorText);

// Ends the edit: save keeps the moves in the protocol (the surface's
// definition names a new stored support set), otherwise the protocol runs
// again unchanged. The grid object leaves the model either way.
void FinishSupportEdit(SupportEdit& edit, bool save);

// What the interactive edit needs from the windows.
struct SupportEditWindows {
    std::function<void()> askMoveMode;                  // the modal move-point window
    std::function<bool()> confirmSave;                  // "save modifications?"
    std::function<void(const std::string&)> showError;  // a fault of the net
};
// Picks support points and drags them until Esc, then asks whether to keep
// the changes.
void EditSupportPoints(SupportEdit& edit, const SupportEditWindows& windows);

}  // namespace kiv

namespace kiv {

// Asks for a surface until one is taken or Esc; nil for Esc. Locked groups
// are offered too when negativeGroups is set.
Objektdaten* PickFreeFormSurface(bool negativeGroups);

}  // namespace kiv
