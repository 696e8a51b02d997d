#pragma once
// The operands of a Boolean run as they stood before their contacts were
// settled, so that a run the settling spoilt can be made again without it.

#include <vector>

#include "core/model_records.h"

namespace kiv {

class OperandBackup {
public:
    OperandBackup() = default;
    OperandBackup(const OperandBackup&) = delete;
    OperandBackup& operator=(const OperandBackup&) = delete;
    ~OperandBackup() { Discard(); }

    // Copies the model's points, edges and faces and where each object's lie.
    void Take();
    bool Taken() const { return taken_; }
    // Frees the copies: the model is as it was when they were taken.
    void Discard();
    // Frees what the model's lists hold now and puts the copies in their place.
    void Restore();

private:
    struct ObjectState {
        Objektdaten* object;
        PointNode *firstPoint, *lastPoint;
        EdgeNode *firstEdge, *lastEdge;
        FaceNode *firstFace, *lastFace;
        int32_t pointCount, edgeCount, faceCount;
        uint8_t convex, modelled;
        Vector3 insidePoint;
        Extended box[6];
    };
    bool taken_ = false;
    PointNode *pointsHead_ = nullptr, *pointsTail_ = nullptr;
    EdgeNode *edgesHead_ = nullptr, *edgesTail_ = nullptr;
    FaceNode *facesHead_ = nullptr, *facesTail_ = nullptr;
    int32_t pointCount_ = 0, edgeCount_ = 0, faceCount_ = 0;
    std::vector<ObjectState> objects_;
};

}  // namespace kiv
