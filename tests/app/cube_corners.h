#pragma once
// Corners of the fixture's cube that a click can take: no other corner is
// drawn near their pixel.

#include <QPoint>
#include <cstdlib>
#include <vector>

#include "core/model_state.h"
#include "display/view_pixels.h"

namespace kiv::test {

inline QPoint PixelOfPoint(const Vector3& p) {
    int32_t x = 0, y = 0;
    SpacePointToPixel(p, x, y);
    return {x, y};
}

inline std::vector<Vector3> ClearCubeCorners() {
    std::vector<Vector3> corners, clear;
    for (const PointNode* p = model().ObjectListHead->firstPoint; p; p = p->next) corners.push_back(p->position);
    for (const Vector3& c : corners) {
        const QPoint at = PixelOfPoint(c);
        int near = 0;
        for (const Vector3& d : corners)
            if ((PixelOfPoint(d) - at).manhattanLength() < 12) ++near;
        if (near == 1) clear.push_back(c);
    }
    return clear;
}

}  // namespace kiv::test
