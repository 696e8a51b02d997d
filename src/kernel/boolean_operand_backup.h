#pragma once
// The operands of a Boolean run as they stood before their contacts were
// settled, so that a run the settling spoilt can be made again without it.

#include <utility>
#include <vector>

#include "core/model_records.h"

namespace kiv {

class OperandBackup {
public:
    OperandBackup() = default;
    OperandBackup(const OperandBackup&) = delete;
    OperandBackup& operator=(const OperandBackup&) = delete;

    // Copies the model's points, edges and faces and where each object's lie.
    // The copies keep the records' addresses only as names: taking them is a
    // plain copy, and the work of linking new records falls to Restore, which
    // only a refused run needs.
    void Take();
    bool Taken() const { return taken_; }
    // Frees what the model's lists hold now and puts records made from the
    // copies in their place. The copies stay, for the next restore.
    void Restore();
    // The edges as the copies hold them, from end to end.
    std::vector<std::pair<Vector3, Vector3>> Edges() const;
    // The corners as the copies hold them.
    std::vector<Vector3> Corners() const;

private:
    struct ObjectState {
        Objektdaten* object;
        const PointNode *firstPoint, *lastPoint;
        const EdgeNode *firstEdge, *lastEdge;
        const FaceNode *firstFace, *lastFace;
        int32_t pointCount, edgeCount, faceCount;
        uint8_t convex, modelled;
        Vector3 insidePoint;
        Extended box[6];
    };
    template <class N> struct Copy {
        const N* name;
        N record;
    };
    bool taken_ = false;
    std::vector<Copy<PointNode>> points_;
    std::vector<Copy<EdgeNode>> edges_;
    std::vector<Copy<FaceNode>> faces_;
    std::vector<EdgeUseNode> uses_;  // each face's in turn, as many as its count of copies says
    std::vector<size_t> useCounts_;  // one per face
    int32_t pointCount_ = 0, edgeCount_ = 0, faceCount_ = 0;
    std::vector<ObjectState> objects_;
};

}  // namespace kiv
