#pragma once
// A new user coordinate system from its origin U, a point X on its x axis and
// a point Y in its xy-plane, typed in world coordinates; it may become the
// active system, and a coordinate-axes object may show it in the drawing.

#include <array>
#include <string>
#include <vector>

#include "dialogs/dialog_description.h"

namespace kiv {

const DialogDescription& UserSystemDefinitionDialog();

// The pick prompts of the origin, the point on the x axis and the point in the
// xy-plane, in the language.
std::string UserSystemPickPrompt(int step, int language);

// The x and y points one unit along the world x and y directions from the
// origin's texts: x1, x2, x3, y1, y2, y3.
std::array<std::string, 6> PointsParallelToWorld(const std::string& u1, const std::string& u2,
                                                 const std::string& u3);

// Appends the system the checked entries define (activated when chosen) and
// returns it.
BKSliste* AddUserSystem(const DialogEntries& entries);

// After the checks: the fields trimmed, the system added, and when chosen the
// axes object written in it and run (its header returned); otherwise the
// status line tells the model's state.
Texte* WriteUserSystemDefinition(std::vector<FormField>& fields, const std::vector<int>& choices);

}  // namespace kiv
