#pragma once
// The text of one face: its edges, area, perimeter, line width, colour, the
// angles with the coordinate planes and its equation, in world coordinates
// and in the active user system. Leaves the three angles for copying.

#include <string>

#include "core/model_records.h"

namespace kiv {

// The face is drawn highlighted; edge is the picked one (its first point is
// the point of the plane in user coordinates).
void FaceInfoText(const Objektdaten* object, const EdgeNode* edge, const FaceNode* face, std::string& text);
void FaceInfoTextInUserSystem(const Objektdaten* object, const EdgeNode* edge, const FaceNode* face,
                              std::string& text);

}  // namespace kiv
