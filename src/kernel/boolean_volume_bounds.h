#pragma once
// The volumes a Boolean result may have. A union holds the larger operand and
// no more than both, an intersection no more than the smaller, and A less B
// no less than A less all of B and no more than A: a result outside, or one
// whose faces cannot agree on their sides, is no answer, however sound its
// edges look.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "core/outcome.h"
#include "geometry/face_shells.h"

namespace kiv {

struct OperandMeasures {
    Extended volume[2] = {0, 0};  // in list order
    Extended area = 0;            // of both
    bool known = false;           // every face walked, each volume positive
};

// The settled operands' volumes by their planes, which face out of a solid as
// built, or by their shells where a face passes a corner more than once;
// `bend` grows to the farthest a corner of theirs lies from its face's plane.
OperandMeasures MeasureOperands(const std::vector<Objektdaten*>& operands, Extended pointTolerance, Extended& bend);

// The smallest and largest volume a result of the mode (BooleanUnion,
// BooleanIntersection, BooleanDifference) may have, `slack` beyond its bounds.
struct VolumeRange {
    Extended low = 0, high = 0;
};
VolumeRange VolumeBounds(int32_t mode, const OperandMeasures& operands, Extended slack);

// The result's faces grouped into `shells`: refused (message 67) where they
// cannot agree on their sides, where a face's boundary runs between two
// corners twice, where faces left out of the shells fold onto each other, or
// where the volume they bound lies outside the bounds by more than
// `tolerance` times the operands' area. Where a face joins no shell, a union's
// or an intersection's volume is told by the planes, which face out where
// marked `asGiven` and either way elsewhere (a region that took over a face
// turned the other way); a difference's is not told. A shell within the box
// of another may be a cavity and counts either way.
Status CheckVolumeBounds(int32_t mode, const OperandMeasures& operands, const std::vector<FaceNode*>& faces,
                         const FaceShells& shells, const std::vector<uint8_t>& asGiven, Extended tolerance);

}  // namespace kiv
