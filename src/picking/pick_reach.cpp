#include "picking/pick_reach.h"

#include <cmath>
#include <limits>

#include "core/preferences.h"
#include "display/pixel_conversion.h"
#include "display/view_pixels.h"

namespace kiv {

namespace {

// One pixel covers the rounding of a point's pixel and the error of the inverse.
constexpr Extended RoundingMargin = 1;

// Image units of the tolerance along one axis; no limit when the mapping has no scale.
Extended Reach(Extended pixelsPerUnit) {
    const Extended scale = fabsl(pixelsPerUnit);
    if (!(scale > 0) || !std::isfinite(scale)) return std::numeric_limits<Extended>::infinity();
    return (prefs().PickTolerance + RoundingMargin) / scale;
}

}  // namespace

PickReach::PickReach(int32_t x, int32_t y) {
    PixelToImagePoint(x, y, click_);
    // The mapping is linear: the pixels of one image unit along each axis.
    reachX_ = Reach(ImageXToPixelF(click_, 1) - ImageXToPixelF(click_, 0));
    reachY_ = Reach(ImageYToPixelF(click_, 1) - ImageYToPixelF(click_, 0));
}

bool PickReach::beyond(const Vector2& p) const {
    return fabsl(p.x - click_.x) > reachX_ || fabsl(p.y - click_.y) > reachY_;
}

bool PickReach::beyond(const Vector2& a, const Vector2& b) const {
    const auto outside = [](Extended c, Extended p, Extended q, Extended reach) {
        return p < q ? (c < p - reach || c > q + reach) : (c < q - reach || c > p + reach);
    };
    return outside(click_.x, a.x, b.x, reachX_) || outside(click_.y, a.y, b.y, reachY_);
}

}  // namespace kiv
