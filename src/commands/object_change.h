#pragma once
// Placing a scaling or shear line on the one chosen object: a scaling acts
// where the object was made, before its first move, turn or mirror, so it is
// inserted there and the protocol runs again; a shear acts on the present
// shape, so an object with further lines is first frozen into an object text.

#include <string>

#include "dialogs/dialog_description.h"
#include "dialogs/scaling_dialogs.h"

namespace kiv {


struct ObjectChangeOutcome {
    bool changed = false;        // false: the selection was empty, nothing written
    bool lostPlaneFaces = false;  // a solid whose faces are no longer plane
};

// Writes the dialog's line to the first selected object, then empties the
// selection and the made objects.
ObjectChangeOutcome ChangeChosenObject(ObjectChange change, const DialogEntries& entries, bool animate);

}  // namespace kiv
