#pragma once
// Cutting a curve object down to the chain between two of its points: the
// dead-end branches that end elsewhere and the points left without edges go.

#include "core/model_records.h"

namespace kiv {

// Removes every isolated point (each reported by a modal message with its
// coordinates) and every edge that ends a branch at a point other than keep1
// and keep2, until nothing is left to remove. Gives up, leaving what it has
// removed so far, when the last edge would go. True when edges were removed
// and it did not give up; the object's counts are true either way.
bool PruneDanglingPoints(Objektdaten* object, PointNode* keep1, PointNode* keep2);

}  // namespace kiv
