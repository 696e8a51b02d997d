#pragma once
// The two sizes of a regular n-gon, circumradius and side, of which the user
// gives one: the checks of the corner count and of the pair, and the filling
// in of the one left empty. The fields are "tn", "tr" and "ts".

#include <string>

#include "dialogs/dialog_description.h"

namespace kiv {

// A whole number of at least 3 corners; message 109 beside the dialog.
DialogCheck CornerCountCheck(int offset);
// Radius and side both given must describe the same polygon; message 110.
DialogCheck RadiusMatchesSideCheck(int offset);
// Radius and side both near zero refuse with the message, focusing the radius.
DialogCheck RadiusOrSideCheck(int message, int offset);

// The missing one of radius and side, as a number when the given one is a
// number, else as a formula of it that follows its variables.
void CompleteRadiusOrSide(DialogEntries& e);

bool IsPlainNumber(const std::string& text);

}  // namespace kiv
