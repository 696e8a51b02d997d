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

// Refused with message 67 where a face of a union's or an intersection's
// result disagrees with its shell, or a shell faces into its volume; an
// intersection's shell thinner than `tolerance` that does is too thin
// (message 62). A difference turns the faces of what it takes away: it is
// let be.
Status CheckShellFacing(int32_t mode, const std::vector<FaceNode*>& faces, const FaceShells& shells,
                        Extended tolerance);

// Per face 1 where its plane must turn to face out of the result: for one
// sealed shell, or for several where each one's facing is known and none
// lies within another's box; empty otherwise.
std::vector<uint8_t> ShellTurns(const std::vector<FaceNode*>& faces, const FaceShells& shells, Extended tolerance);

}  // namespace kiv
