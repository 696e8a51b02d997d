/*
 * Keeps the fixed table of eight circle solutions. A new circle is measured against the size
 * limit, compared with the used slots and written to the first free one. The limit depends on the
 * table's modelDiagonal, which the caller sets; clearing empties the slots but leaves that
 * diagonal as it was.
 */
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "kernel/apollonius_solvers.h"
#include "kernel/circle_solutions.h"

#include <cmath>

namespace kiv {

void ClearCircleSolutions(CircleSolutionTable& table) {
    for (CircleSolutionSlot& slot : table.slots) slot = CircleSolutionSlot{};
}

int CountCircleSolutions(const CircleSolutionTable& table) {
    int count = 0;
    for (const CircleSolutionSlot& slot : table.slots) count += slot.used ? 1 : 0;
    return count;
}

Extended ModelDiagonal() {
    BoundingBox box;
    Extended diagonal = 0;
    GetModelBounds(box, diagonal);
    return diagonal;
}

// The comparison takes in centre and radius only, so a circle found again with other touching
// points is refused and the first pair stays.
bool AddApolloniusSolution(const Vector3& centre, const Vector3& ta, const Vector3& tb, Extended radius,
                           CircleSolutionTable& table) {
    if (radius > model().CircleRadiusLimitFactor * table.modelDiagonal) return false;
    for (const CircleSolutionSlot& slot : table.slots)
        if (slot.used && PointsEqual(slot.centre, centre) && std::abs(slot.radius - radius) < Epsilon) return false;
    for (CircleSolutionSlot& slot : table.slots) {
        if (slot.used) continue;
        slot = CircleSolutionSlot{1, centre, ta, tb, radius};
        return true;
    }
    return false;
}

bool AddCircleSolution(const Vector3& centre, const Vector3& touch, Extended radius, CircleSolutionTable& table) {
    return AddApolloniusSolution(centre, touch, touch, radius, table);
}

int CountCandidates(const CircleCandidate* first, std::size_t count) {
    int found = 0;
    for (std::size_t i = 0; i < count; ++i) found += first[i].found ? 1 : 0;
    return found;
}

// Flags and points are parallel arrays: flags[i] tells whether points[i] is taken. With all eight
// set nothing is written.
void StoreInFirstFreeSlot(const Vector3& p, std::array<uint8_t, 8>& flags, std::array<Vector3, 8>& points) {
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) continue;
        flags[i] = 1;
        points[i] = p;
        return;
    }
}

}  // namespace kiv
