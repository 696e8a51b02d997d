#pragma once
// The texts of the result check of a Boolean run whose wording carries a
// count, and the test of the result's shells.
// CheckBooleanResult is declared in boolean_working_lists.h.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"
#include "geometry/face_shells.h"

namespace kiv {

// Whether every face of the result joins a shell of faces that agree on their
// sides, and each shell counts its corners, edges, faces and holes as a closed
// surface does. A face that joins none (its boundary meets a corner four
// times, or a hole runs within the tolerance of its outer loop) faces
// whichever way a guess turns it.
bool EveryFaceJoinsAClosedShell(Extended pointTolerance);

// Whether two of the faces span the same corners without sharing all their
// edges: a fold left standing in a seam, bounding nothing.
bool TwoFacesFoldedInASeam(const std::vector<FaceNode*>& faces);

// Whether the result's faces, grouped into `shells`, every one in a closed
// shell, fold flat onto each other, so that no shell bounds a volume.
bool ResultIsFlat(const FaceShells& shells);

// Whether every shell is narrower than `tolerance`: all its corners lie
// within it of one of its faces' planes, a common part no thicker than the
// contacts the settling lets touch.
bool EveryShellNarrowerThan(const std::vector<FaceNode*>& faces, const FaceShells& shells, Extended tolerance);

// Each face with a corner farther than `tolerance` from its plane: the plane
// moves along its normal to halfway between its nearest and farthest corner.
// Corners moved by the settling bend a face one way; its old plane would
// leave them beyond the tolerance where the middle one keeps them within it.
void CentreBentPlanes(Extended tolerance);

// The message of a result too thin to be a solid.
inline constexpr int32_t ThinResultMessage = 62;
// The message of a result whose faces bound no solid: "at least one edge
// belongs to one plane only".
inline constexpr int32_t NoSolidMessage = 67;

// A face whose use list is shorter (code 166) or longer (167) than its edge
// count by `difference`, in the given language (0 English, 1 German).
std::string FaceUseCountText(int32_t code, int32_t difference, int language);

}  // namespace kiv
