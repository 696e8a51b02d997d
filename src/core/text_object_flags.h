#pragma once
// Whether some text object is shown and whether some is faded out: the menus
// and the pickers read the two flags of the model.

namespace kiv {

// Refreshes model().VisibleTextObjectExists and FadedTextObjectExists; both
// are cleared for an empty model, so that no flag outlives its objects.
void UpdateTextObjectFlags();

}  // namespace kiv
