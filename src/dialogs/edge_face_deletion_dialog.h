#pragma once
// The modal question of the way edges or faces are taken out: one by one,
// crossed by a drawn line, inside a drawn window, and for faces also every
// face of one object.

#include "dialogs/dialog_description.h"

namespace kiv {

// "ELF": the way, 0 to 2 for edges, 0 to 3 for faces.
const DialogDescription& EdgeDeletionDialog();
const DialogDescription& FaceDeletionDialog();
inline constexpr const char* DeletionWayChoice = "ELF";

// The mode letter of the way chosen as that item; 0 for none.
char DeletionWayLetter(int item);

}  // namespace kiv
