#pragma once
// A length for a dialog's edit taken from the drawing: an edge or two points.

#include <string>

namespace kiv {

// Picks a segment (through the snap dialog while extended snapping is on),
// draws it highlighted in every view and appends a blank and its length, as
// definition lines write numbers, to the text. False and the text unchanged
// when nothing was picked.
bool AppendPickedLength(std::string& text);

}  // namespace kiv
