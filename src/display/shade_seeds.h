#pragma once
// The visible segments of one view's display list, and the search along a ray
// from an edge for the nearest other visible segment: the seed of a fill lies
// halfway between.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "display/box_grid.h"

namespace kiv {

struct ShadeSegment {
    Vector2 a, b;  // image points of the display list
};

class ShadeSegments {
public:
    // The entries after head up to entry number count, each with the one before.
    ShadeSegments(DisplayListEntry* head, int32_t count);

    const std::vector<ShadeSegment>& segments() const { return segments_; }

    // The smallest t >= minT at which the ray from origin along the unit
    // direction meets a visible segment other than the one named; a negative
    // value when it meets none.
    Extended NearestCrossing(const Vector2& origin, const Vector2& direction, Extended minT, size_t own) const;

private:
    std::vector<ShadeSegment> segments_;
    BoxGrid grid_;
    Extended reach_ = 0;  // no crossing lies farther along a ray
    Extended firstStep_ = 0;
};

}  // namespace kiv
