#pragma once
// Whether a point lies inside a closed ring of plane points (even-odd rule),
// for any point type with x and y.

#include <cstddef>
#include <vector>

namespace kiv {

template <class Point> bool InRing(const std::vector<Point>& ring, const Point& p) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point& a = ring[i];
        const Point& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace kiv
