#pragma once
// Which way the shells of a Boolean result face. A union or an intersection
// keeps each face's plane as its operand faced it, out of that solid: a face
// whose plane disagrees with its shell was turned over, and a shell facing
// into the volume it bounds, within no other's box, is inside out. The turns
// that face every shell out hand the result on without a ray.

#include <cstdint>
#include <vector>

#include "core/model_bounds.h"
#include "core/model_records.h"
#include "core/outcome.h"
#include "geometry/face_shells.h"

namespace kiv {

// The box of each shell's corners.
std::vector<BoundingBox> ShellBoxes(const std::vector<FaceNode*>& faces, const FaceShells& shells);
// Whether the shell lies within the box of another, `margin` beyond it: a
// cavity, maybe.
bool ShellWithinAnother(const std::vector<BoundingBox>& boxes, size_t shell, Extended margin);

// Refused with message 67 where a union's or an intersection's face, whose
// plane its operand gave it, disagrees with its shell, or where a shell within
// no other's box faces into the volume it bounds: a face turned over, a shell
// inside out. Only shells whose facing is known are asked, and of their faces
// those marked `asGiven`: a region of a face that took over a coincident face
// turned the other way takes its side from its outline, which may not tell. A
// difference turns the faces of what it takes away: it is let be.
Status CheckShellFacing(int32_t mode, const std::vector<FaceNode*>& faces, const FaceShells& shells,
                        const std::vector<uint8_t>& asGiven, Extended tolerance);

// Per face 1 where its plane must turn to face out of the result: for one
// sealed shell, or for several where each one's facing is known and none
// lies within another's box; empty otherwise.
std::vector<uint8_t> ShellTurns(const std::vector<FaceNode*>& faces, const FaceShells& shells, Extended tolerance);

}  // namespace kiv
