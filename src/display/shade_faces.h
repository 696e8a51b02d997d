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
    // The object of that face; nil when none.
    const Objektdaten* ObjectUnder(const Vector2& image) const;
    // True when faces of more than one object are seen: only then may a
    // region bounded by lines hold two objects (solids that run into each
    // other have no drawn line where they meet).
    bool SeveralObjects() const { return severalObjects_; }
    // The image boxes of the other objects that overlap the object's own:
    // outside them no other object can be seen in front of it.
    std::vector<ImageBox> OthersOverlapping(const Objektdaten* object) const;
    // The image box of all the faces; empty (min above max) without faces.
    ImageBox Extent() const;

private:
    struct ObjectBox {
        const Objektdaten* object;
        ImageBox box;
    };

    FaceNode* FaceAt(const Vector2& image, Vector3& direction, size_t& index) const;

    std::vector<FaceNode*> faces_;
    std::vector<const Objektdaten*> owners_;
    bool severalObjects_ = false;
    std::vector<ObjectBox> objectBoxes_;
    BoxGrid grid_;
};

}  // namespace kiv
