#pragma once
// What the phases of one Boolean run share: the operands in list order, an
// index of each operand's faces by their boxes, the model points by position,
// and the Esc test of the loops.

#include <chrono>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/model_records.h"
#include "core/point_grid.h"
#include "geometry/face_box_index.h"

namespace kiv {

// The model points by position, so that a crossing finds the point equal to it
// (the first in list order, as a walk over the global list would) without
// that walk. Points are only added while it is in use.
class ModelPointLookup {
public:
    // Files every point of the global point list.
    void Build();
    // The first point equal to the position (PointsEqual); nil when none.
    PointNode* Find(const Vector3& position) const;
    // Find, or a new point appended to the global point list.
    PointNode* FindOrCreate(const Vector3& position);

private:
    struct CellHash {
        size_t operator()(const GridCell& c) const {
            // Unsigned: far coordinates must wrap, not overflow.
            return static_cast<size_t>(static_cast<uint64_t>(c.x) * 73856093ULL ^
                                       static_cast<uint64_t>(c.y) * 19349663ULL ^
                                       static_cast<uint64_t>(c.z) * 83492791ULL);
        }
    };
    struct Filed {
        uint64_t ordinal;
        PointNode* point;
    };
    void File(PointNode* point);
    std::unordered_map<GridCell, std::vector<Filed>, CellHash> cells_;
    uint64_t count_ = 0;
};

struct BooleanRun {
    int32_t mode = 0;
    std::vector<Objektdaten*> operands;  // the object list, in order
    std::vector<FaceBoxIndex> faces;     // one per operand
    ModelPointLookup points;
    std::unordered_set<const PointNode*> pointsToCheck;  // those in the list of points to check
    // Sides (1 inside, -1 outside) of operand corners against the other
    // operand, learnt from edges that neither cross nor touch it.
    std::unordered_map<const PointNode*, int> cornerSides;

    // Collects the operands and files their faces and the model's points.
    void Prepare();
    // Files the operand's faces again (after faces were removed).
    void IndexFaces(size_t operand);
    // True once Esc was pressed (LastKey is then Esc).
    bool EscapeRequested();

private:
    std::chrono::steady_clock::time_point lastEvents_{};
};

// Whether the boxes of two objects are apart by more than Epsilon on some axis.
bool ObjectBoxesApart(const Objektdaten* a, const Objektdaten* b);

// A new edge use carrying the mark byte, appended to the face's list.
void AppendEdgeUse(FaceNode* face, EdgeNode* edge, uint8_t mark);

}  // namespace kiv
