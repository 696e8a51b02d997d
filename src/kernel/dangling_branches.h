#pragma once
// Cutting a curve object down to the chain between two of its points: the
// dead-end branches that end elsewhere and the points left without edges go.

#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct PrunedBranches {
    bool pruned = false;                  // edges were removed and it did not give up
    std::vector<Vector3> isolatedPoints;  // removed, in order, for the command to report
};

// Removes every isolated point and every edge that ends a branch at a point
// other than keep1 and keep2, until nothing is left to remove. Gives up,
// leaving what it has removed so far, when the last edge would go. The
// object's counts are true either way.
PrunedBranches PruneDanglingPoints(Objektdaten* object, PointNode* keep1, PointNode* keep2);

}  // namespace kiv
