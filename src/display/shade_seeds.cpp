#include "display/shade_seeds.h"

#include <algorithm>
#include <cmath>


namespace kiv {

namespace {

constexpr Extended NoCrossing = 1e32L;
// The first piece of a ray searched is this many mean segment lengths long.
constexpr Extended FirstStepSegments = 2;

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
    if (segments_.empty()) return;
    reach_ = 2 * std::hypot(all.maxX - all.minX, all.maxY - all.minY);
    Extended total = 0;
    for (const ShadeSegment& s : segments_) total += std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
    firstStep_ = FirstStepSegments * total / static_cast<Extended>(segments_.size());
}

Extended ShadeSegments::NearestCrossing(const Vector2& origin, const Vector2& direction, Extended minT,
                                        size_t own) const {
    // In double: the solve is the inner loop of the shading.
    double best = double(NoCrossing);
    const double dx = double(direction.x), dy = double(direction.y), ox = double(origin.x), oy = double(origin.y);
    const double low = double(minT);
    // The two lines solved as the plane's line intersection solves them, with
    // its tolerances, without its calls.
    const auto test = [&](int32_t k) {
        if (static_cast<size_t>(k) == own) return;
        const ShadeSegment& s = segments_[static_cast<size_t>(k)];
        const double b1 = double(s.a.x - s.b.x), b2 = double(s.a.y - s.b.y);
        const double det = dx * b2 - dy * b1;
        if (std::fabs(det) < double(Epsilon)) return;
        const double c1 = double(s.a.x) - ox, c2 = double(s.a.y) - oy;
        const double t = (c1 * b2 - c2 * b1) / det;
        if (t <= 0 || t < low || t >= best) return;
        const double u = (dx * c2 - dy * c1) / det;
        if (u > -double(ZeroEpsilon) && u < 1 + double(Epsilon)) best = t;
    };
    // Ever longer pieces of the ray: a crossing within a piece is one of the
    // segments whose boxes meet the piece's box, so the first found is the nearest.
    Extended step = std::max(firstStep_, 2 * minT);
    for (;;) {
        const Vector2 end{origin.x + step * direction.x, origin.y + step * direction.y};
        grid_.VisitBox(BoxOf(origin, end), test);
        if (best <= step) return best;
        if (step >= reach_) return best < double(NoCrossing) ? best : -1;
        step *= 2;
    }
}

}  // namespace kiv
