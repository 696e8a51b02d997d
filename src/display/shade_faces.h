#pragma once
// Which face of the visible objects is seen at an image point: of the faces
// whose images hold the point, the one nearest the viewer along the view ray.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "display/box_grid.h"

namespace kiv {

class ShadeFaces {
public:
    // The faces of the visible objects with their image boxes as last projected.
    ShadeFaces();

    // The face seen at the image point; nil when none. direction is the ray
    // towards the viewer from the point's place on the image plane.
    FaceNode* FaceUnderSeed(const Vector2& image, Vector3& direction) const;

private:
    std::vector<FaceNode*> faces_;
    BoxGrid grid_;
};

}  // namespace kiv
