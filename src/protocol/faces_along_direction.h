#pragma once
// The faces of a solid that a line in one fixed direction can meet, for the
// many parallel rays of the outward turn. A flat face whose boundary closes is
// filed by the shadow of its box, widened well beyond the point-in-face
// tolerances, on a plane across the direction: a ray whose line misses that
// shadow hits the face's plane far outside the face, where the point-in-face
// test can only answer outside. Every other face is offered to every ray.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model_records.h"

namespace kiv {

// A face's box widened beyond the tolerances, for a flat face whose boundary
// closes; a ray's hit on its plane outside that box lies outside the face,
// also where the hit's parameter was snapped off the plane.
struct FaceReach {
    bool filed = false;  // false: every ray is offered the face
    Extended low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
};

std::vector<FaceReach> FaceReaches(const std::vector<FaceNode*>& faces);

inline bool OutsideReach(const FaceReach& reach, const Vector3& p) {
    return reach.filed && (p.x < reach.low[0] || p.x > reach.high[0] || p.y < reach.low[1] ||
                           p.y > reach.high[1] || p.z < reach.low[2] || p.z > reach.high[2]);
}

class FacesAlongDirection {
public:
    // The reaches of the faces, in the same order, outlive the filing.
    FacesAlongDirection(const std::vector<FaceReach>& reaches, const std::vector<FaceNode*>& faces,
                        const Vector3& direction);

    const Vector3& direction() const { return direction_; }
    size_t faceCount() const { return faceCount_; }
    // The place of the first face whose plane the direction runs along, as
    // the line-plane intersection decides it; faces.size() when none.
    size_t firstParallel() const { return firstParallel_; }
    // Ascending places, all before firstParallel, of the faces a line from x
    // in the direction may meet; every other face before it is missed.
    void Candidates(const Vector3& x, std::vector<size_t>& out) const;

private:
    struct Shadow {
        Extended low[2], high[2];
    };
    void Project(const Vector3& p, Extended out[2]) const;
    Shadow ShadowOf(const FaceReach& reach) const;
    void ChooseCells();
    void SetAsideWideShadows();
    void FileShadows();
    int32_t CellOf(int axis, Extended value) const;

    Vector3 direction_, across_[2];
    size_t faceCount_ = 0, firstParallel_ = 0;
    std::vector<size_t> always_;     // ascending
    std::vector<size_t> filed_;      // places of the shadows
    std::vector<Shadow> shadows_;
    Extended low_[2] = {0, 0}, cellSize_[2] = {1, 1};
    int32_t cells_[2] = {0, 0};
    std::vector<uint32_t> cellStart_, cellShadows_;  // shadow ordinals, ascending within a cell
};

}  // namespace kiv
