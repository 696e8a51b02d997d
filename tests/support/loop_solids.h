#pragma once
// A solid object made straight from its corners and its faces' loops, for
// shapes no generator makes (faces with holes, tunnels) and for broken ones.

#include <vector>

#include "core/model_records.h"

namespace kiv::test {

// Indices into the corner list, from 0. A face's first loop is its outer
// boundary, anticlockwise seen from outside the solid; further loops are holes,
// clockwise. One edge per pair of corners, naming the faces that use it; each
// face's plane is its outer loop's, pointing outside. The object is in the
// model's object list and marked as a closed solid.
using FaceLoopIndices = std::vector<std::vector<int>>;
Objektdaten* SolidFromLoops(const std::vector<Vector3>& corners, const std::vector<FaceLoopIndices>& faces);

}  // namespace kiv::test
