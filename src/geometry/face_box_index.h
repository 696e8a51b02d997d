#pragma once
// The faces of a range filed by their bounding boxes in a uniform grid, so that
// the faces near a box or along a ray are found without a walk over all faces.
// Every query answers in the faces' list order, so code that used to walk the
// whole range gives the same results.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model_bounds.h"
#include "core/model_records.h"
#include "core/pointer_table.h"

namespace kiv {

class FaceBoxIndex {
public:
    FaceBoxIndex() = default;
    // Files every face from first to last (nil for none) by the box of its
    // boundary edges' end points, widened by margin on every side. With
    // bounds, the same walk also gives each face's GetFaceBounds, in list order.
    void Build(FaceNode* first, FaceNode* last, Extended margin, std::vector<BoundingBox>* bounds = nullptr);
    bool empty() const { return faces_.empty(); }
    // Files the faces again after every corner was shifted by each of
    // `shifts` in turn and the corners of the `refitted` faces moved besides:
    // the same answers as a build anew, without walking every face.
    void Follow(const std::vector<Vector3>& shifts, const AddressSet<FaceNode>& refitted);

    // Both queries replace out's contents.
    // The faces whose widened boxes meet the box from low to high.
    void FacesNear(const Vector3& low, const Vector3& high, std::vector<FaceNode*>& out) const;
    // The faces whose widened boxes the ray origin + s·direction (s >= 0) meets.
    void FacesAlongRay(const Vector3& origin, const Vector3& direction, std::vector<FaceNode*>& out) const;

private:
    struct Box {
        Extended low[3], high[3];
    };
    // The box of the face's boundary edges' end points, and where given the
    // same as GetFaceBounds gives it; false when it has none.
    static bool Span(const FaceNode* face, Box& box, BoundingBox* snapped = nullptr);
    // The face's box from its span, and the bounds widened to it.
    void Pad(size_t ordinal, Extended low[3], Extended high[3]);
    int32_t CellOf(int axis, Extended value) const;
    // The cells a box is filed in.
    void FiledCells(const Box& box, int32_t from[3], int32_t to[3]) const;
    size_t CellIndex(const int32_t cell[3]) const;
    void ChooseCells(size_t faceCount);
    void FileFaces();
    template <class Test>
    void CollectFromCell(const int32_t cell[3], Test meets, std::vector<uint32_t>& ordinals) const;
    void Answer(std::vector<uint32_t>& ordinals, std::vector<FaceNode*>& out) const;

    std::vector<FaceNode*> faces_;  // list order
    std::vector<Box> spans_;  // as the corners span them
    std::vector<Box> boxes_;  // widened by the margin
    Extended margin_ = 0;
    Extended low_[3] = {0, 0, 0}, high_[3] = {0, 0, 0}, cellSize_[3] = {1, 1, 1};
    int32_t cells_[3] = {0, 0, 0};
    std::vector<uint32_t> cellStart_;  // cells_[0]·cells_[1]·cells_[2] + 1 offsets into cellFaces_
    std::vector<uint32_t> cellFaces_;  // face ordinals, ascending within a cell
};

}  // namespace kiv
