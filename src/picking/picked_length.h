#pragma once
// A length for a dialog's edit taken from the drawing: an edge or two points.

#include <string>

#include "core/vectors.h"

namespace kiv {

// A segment for a dialog's edits: an edge or two points, through the snap
// dialog while extended snapping is on, drawn highlighted in every view and
// kept. False when nothing was picked.
bool PickSegmentForDialog(const std::string& prompt, Vector3& start, Vector3& end);

// Appends a blank and the picked segment's length, as definition lines write
// numbers, to the text. False and the text unchanged when nothing was picked.
bool AppendPickedLength(std::string& text);

}  // namespace kiv
