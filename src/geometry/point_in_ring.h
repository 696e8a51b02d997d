#pragma once
// Whether a point lies inside a closed ring of plane points (even-odd rule),
// for any point type with x and y.

#include <cstddef>
#include <vector>

namespace kiv {

// The side from b to a meets the ray from p towards rising x.
template <class Point> bool SideCrossesRay(const Point& a, const Point& b, const Point& p) {
    return (a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
}

template <class Point> bool InRing(const std::vector<Point>& ring, const Point& p) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if (SideCrossesRay(ring[i], ring[j], p)) inside = !inside;
    return inside;
}

}  // namespace kiv
