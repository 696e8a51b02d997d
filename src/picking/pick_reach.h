#pragma once
// The reach of the pick tolerance around a click in image units: a box a
// pixel wider than the tolerance on every side, so that an image point outside
// it cannot round to a pixel within the tolerance. It lets the searches pass
// over far points without computing their pixels.

#include <cstdint>

#include "core/vectors.h"

namespace kiv {

class PickReach {
public:
    // The click's image point and the reach of the current mapping.
    PickReach(int32_t x, int32_t y);

    const Vector2& click() const { return click_; }
    bool beyond(const Vector2& p) const;
    // The box of the segment's image lies beyond the reach.
    bool beyond(const Vector2& a, const Vector2& b) const;

private:
    Vector2 click_;
    Extended reachX_ = 0, reachY_ = 0;
};

}  // namespace kiv
