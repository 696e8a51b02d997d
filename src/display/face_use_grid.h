#pragma once
// The edge uses of a face of many corners, their images filed in a grid, so
// that an edge or a ray of a hidden-line pass meets only the uses near it
// instead of the whole boundary. Made from the projected points; read only.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "display/box_grid.h"
#include "geometry/point_in_face_image.h"

namespace kiv {

class FaceUseGrid {
public:
    explicit FaceUseGrid(FaceNode* face);

    // Below this many uses a walk over the boundary costs less than the grid.
    static constexpr long ManyUses = 64;

    // visit(use, place) for a superset of the uses (with both ends) whose images
    // meet the box, place counting every use of the face from 1; a use may come twice.
    template <class Visit> void VisitBox(const ImageBox& box, Visit&& visit) const {
        grid_.VisitBox(box, [&](int32_t i) { visit(uses_[size_t(i)], places_[size_t(i)]); });
    }
    // The face has a use of the edge.
    bool HasEdge(const EdgeNode* edge) const;
    // PointInFaceImageBridged with the uses near each ray.
    int PointInImage(const Vector2& point) const;

private:
    void VisitNearLine(const Vector2& point, const Vector2& direction,
                       const std::function<bool(const EdgeUseNode*)>& visit) const;

    FaceNode* face_;
    std::vector<EdgeUseNode*> uses_;   // those with both ends
    std::vector<uint32_t> places_;     // each one's place among all uses of the face
    std::vector<const EdgeNode*> edges_;  // of every use, sorted
    BoxGrid grid_;
    ImageBox extent_{1, 1, 0, 0};
    Extended step_ = 0;  // the length of the line's pieces asked of the grid
    FaceBridges bridges_;
};

}  // namespace kiv
