#pragma once
// A face's projected boundary with an even-odd test of its own, and the image
// point at a pixel of the drawing: the shading pictures are checked against
// them, not against the shading's own face look-up.

#include <utility>
#include <vector>

#include "core/vectors.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"

namespace kiv::test {

struct FaceOutline {
    std::vector<std::pair<Vector2, Vector2>> edges;
    bool contains(const Vector2& p) const {
        bool inside = false;
        for (const auto& [a, b] : edges)
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        return inside;
    }
};

inline Vector2 ImageOfPixel(Extended x, Extended y) {
    Vector2 image;
    PageToImagePoint({DeviceToWorldX(x), DeviceToWorldY(y)}, image);
    return image;
}

}  // namespace kiv::test
