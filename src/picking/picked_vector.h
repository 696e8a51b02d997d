#pragma once
// A vector for a dialog's edits taken from the drawing: a picked segment's
// direction, or its start point for axes.

#include <string>

#include "core/vectors.h"

namespace kiv {

// Picks a segment as AppendPickedLength does (the prompt gets the cancel
// ending), draws it highlighted and writes FormatNumber texts: the vector
// end − start, or with startPointMode its start point. Both are in the active
// user system unless inWorld. False and the texts unchanged when nothing was
// picked.
bool PickVectorIntoEdits(const std::string& prompt, bool startPointMode, bool inWorld, std::string& xText,
                         std::string& yText, std::string& zText, Vector3& vector);

}  // namespace kiv
