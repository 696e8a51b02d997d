/*
 * Splits the sides of a face wherever a corner of any side lies strictly inside them. The distinct
 * corners are gathered once and sorted along the face's widest axis, so that each side tests just
 * the corners within its own stretch of that axis. Those that pass are ordered by their place
 * along the side and cut it into consecutive parts. Corners are told apart by node address, not by
 * position, and the tolerance grows with the width of the face.
 */
#include "geometry/corners_on_sides.h"

#include <algorithm>
#include <cmath>

#include "core/vectors.h"

namespace kiv {

namespace {

// Nearer a side than this share of the face's size, a corner lies on it: far
// below the point tolerance, well above the rounding of exact constructions.
constexpr Extended OnSideShare = 1e-9L;

struct CornerOnSide {
    Extended along;  // 0 at the side's start, 1 at its end
    const PointNode* corner;
};

Extended Coordinate(const Vector3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The corners in order along the axis where the face is widest, and its width.
std::vector<const PointNode*> CornersAlong(const std::vector<BoundarySide>& sides, int& axis, Extended& width) {
    // Needs at least one side, because front() is read below; SplitSidesAtCorners returns early on
    // an empty list.
    std::vector<const PointNode*> corners;
    for (const BoundarySide& side : sides) corners.insert(corners.end(), {side.start, side.end});
    // Sorting by address serves to bring equal pointers together for unique(): a corner shared by
    // two sides is entered twice.
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    Vector3 low = corners.front()->position, high = low;
    for (const PointNode* c : corners) {
        low = {std::min(low.x, c->position.x), std::min(low.y, c->position.y), std::min(low.z, c->position.z)};
        high = {std::max(high.x, c->position.x), std::max(high.y, c->position.y), std::max(high.z, c->position.z)};
    }
    const Vector3 size = high - low;
    axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    width = Coordinate(size, axis);
    std::sort(corners.begin(), corners.end(), [axis](const PointNode* a, const PointNode* b) {
        return Coordinate(a->position, axis) < Coordinate(b->position, axis);
    });
    return corners;
}

// The corners lying inside the side, in order along it.
void CornersInside(const BoundarySide& side, const std::vector<const PointNode*>& corners, int axis,
                   Extended tolerance, std::vector<CornerOnSide>& found) {
    const Vector3 a = side.start->position, b = side.end->position;
    const Vector3 ab = b - a;
    const Extended squared = VecDot(ab, ab);
    // Guards the division by squared; written as a negation, it also turns away a NaN length.
    if (!(squared > 0)) return;
    const Extended from = std::min(Coordinate(a, axis), Coordinate(b, axis)) - tolerance;
    const Extended to = std::max(Coordinate(a, axis), Coordinate(b, axis)) + tolerance;
    // The binary search relies on the order CornersAlong made, so the axis must be the same one.
    auto k = std::lower_bound(corners.begin(), corners.end(), from, [axis](const PointNode* c, Extended x) {
        return Coordinate(c->position, axis) < x;
    });
    for (; k != corners.end() && Coordinate((*k)->position, axis) <= to; ++k) {
        if (*k == side.start || *k == side.end) continue;
        const Vector3 p = (*k)->position;
        const Extended t = VecDot(p - a, ab) / squared;
        if (!(t > 0 && t < 1)) continue;
        if (VecLength(p - (a + t * ab)) > tolerance) continue;
        // A corner this close to an end would cut off a part no longer than the tolerance.
        if (VecLength(p - a) <= tolerance || VecLength(p - b) <= tolerance) continue;
        found.push_back({t, *k});
    }
    // The corners were met in axis order, which is backwards for a side running down the axis.
    std::sort(found.begin(), found.end(), [](const CornerOnSide& x, const CornerOnSide& y) { return x.along < y.along; });
}

}  // namespace

bool SplitSidesAtCorners(std::vector<BoundarySide>& sides) {
    if (sides.empty()) return false;
    int axis = 0;
    Extended width = 0;
    const std::vector<const PointNode*> corners = CornersAlong(sides, axis, width);
    const Extended tolerance = OnSideShare * width;
    std::vector<BoundarySide> split;
    std::vector<CornerOnSide> found;
    bool any = false;
    for (size_t i = 0; i < sides.size(); ++i) {
        found.clear();
        CornersInside(sides[i], corners, axis, tolerance, found);
        if (found.empty() && !any) continue;
        // Copying starts at the first side that is cut; from then on uncut sides are appended
        // whole by the last push_back.
        if (!any) split.assign(sides.begin(), sides.begin() + static_cast<long>(i)), any = true;
        const PointNode* from = sides[i].start;
        for (const CornerOnSide& c : found) {
            // Side A-B with corners P at 0.25 and Q at 0.5 becomes A-P, P-Q and Q-B.
            split.push_back({from, c.corner, sides[i].edge});
            from = c.corner;
        }
        split.push_back({from, sides[i].end, sides[i].edge});
    }
    if (any) sides = std::move(split);
    return any;
}

}  // namespace kiv
