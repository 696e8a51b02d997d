#include "display/shade_seeds.h"

#include <algorithm>
#include <cmath>

#include "core/intersections.h"

namespace kiv {

namespace {

constexpr Extended NoCrossing = 1e32L;
// The first piece of a ray searched is this part of the drawing's size.
constexpr Extended FirstStepPart = 1.0L / 128;

bool Visible(const DisplayListEntry* entry) { return entry->penDown == 1 && entry->style == StyleVisible; }

ImageBox BoxOf(const Vector2& a, const Vector2& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

ShadeSegments::ShadeSegments(DisplayListEntry* head, int32_t count) {
    std::vector<ImageBox> boxes;
    ImageBox all{1e30L, 1e30L, -1e30L, -1e30L};
    const DisplayListEntry* previous = head;
    for (int32_t number = 2; previous && previous->next && number <= count; ++number) {
        const DisplayListEntry* entry = previous->next;
        const Vector2 a{previous->x, previous->y}, b{entry->x, entry->y};
        previous = entry;
        if (!Visible(entry) || std::hypot(b.x - a.x, b.y - a.y) <= Epsilon) continue;
        segments_.push_back({a, b});
        boxes.push_back(BoxOf(a, b));
        all = {std::min(all.minX, boxes.back().minX), std::min(all.minY, boxes.back().minY),
               std::max(all.maxX, boxes.back().maxX), std::max(all.maxY, boxes.back().maxY)};
    }
    grid_.Build(boxes);
    if (!segments_.empty()) {
        reach_ = 2 * std::hypot(all.maxX - all.minX, all.maxY - all.minY);
        firstStep_ = reach_ * FirstStepPart;
    }
}

Extended ShadeSegments::NearestCrossing(const Vector2& origin, const Vector2& direction, Extended minT,
                                        size_t own) const {
    Extended best = NoCrossing;
    const Vector2 ahead{origin.x + direction.x, origin.y + direction.y};
    const auto test = [&](int32_t k) {
        if (static_cast<size_t>(k) == own) return;
        const ShadeSegment& s = segments_[static_cast<size_t>(k)];
        Extended t = 0, u = 0;
        int32_t parallel = 0;
        Line2LineParameters(origin, ahead, s.a, s.b, t, u, parallel);
        if (parallel == 0 && t > 0 && u >= 0 && u <= 1 && t >= minT && t < best) best = t;
    };
    // Ever longer pieces of the ray: a crossing within a piece is one of the
    // segments whose boxes meet the piece's box, so the first found is the nearest.
    Extended step = std::max(firstStep_, 2 * minT);
    for (;;) {
        const Vector2 end{origin.x + step * direction.x, origin.y + step * direction.y};
        grid_.VisitBox(BoxOf(origin, end), test);
        if (best <= step) return best;
        if (step >= reach_) return best < NoCrossing ? best : -1;
        step *= 2;
    }
}

}  // namespace kiv
