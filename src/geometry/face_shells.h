#pragma once
// The faces of a solid grouped by the sense of their planes. Two faces that
// are the only users of an edge agree when their boundaries, each walked
// counter-clockwise about its own normal, run along that edge in opposite
// directions. Faces so joined form a shell: once one of its planes is known
// to face out, so are all the others, after the turns recorded here.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct FaceShells {
    // Per face: its shell, or -1 for a face left to itself: a plane without a
    // normal, a boundary that is not one loop with holes clear inside it (a
    // loop may pass a corner more than once where the order of its edges
    // round the corner is clear), or a shell that is open (an edge only one
    // face uses) or cannot agree with itself.
    std::vector<int32_t> shell;
    // Per face: 1 when its plane must be turned to agree with its shell.
    std::vector<uint8_t> against;
    // Per shell: 1 when its faces, turned as `against` says, face out of the
    // volume it bounds, -1 when into it, 0 when that cannot be told: an edge
    // is not shared by exactly two of its faces, or the volume is too thin.
    std::vector<int8_t> facesOut;
    // Per shell: the volume it bounds over its area, a measure of how thick it is.
    std::vector<Extended> thickness;
    // Per shell: the volume it bounds, whichever way its faces face.
    std::vector<Extended> volume;
    // Per face: the loops of its boundary, the outer one and its holes; 0 where
    // the boundary could not be walked.
    std::vector<int32_t> loops;
    int32_t count = 0;
    // Faces joined through edges that each two of them share cannot agree on
    // their sides: the surface is no solid's, whichever way it is turned.
    bool disagrees = false;
    // Per face: 1 where its boundary runs between the same two corners twice,
    // a bridge to a hole, or a slit of no width or a seam a reader may trace
    // as a loop without area.
    std::vector<uint8_t> runsTwice;
};

// `tolerance`: the point tolerance at the faces' scale. The faces from
// `context` on are only a rim around those before: an edge of theirs that no
// other face given shares leaves their shell whole.
FaceShells GroupFacesIntoShells(const std::vector<FaceNode*>& faces, Extended tolerance = Epsilon,
                                size_t context = SIZE_MAX);

// Whether every face joins a shell whose facing is known and within each
// shell the faces' planes agree with one another: none must turn unless all
// of its shell do. Then the planes tell which way every face faces.
bool PlanesFaceKnownWays(const FaceShells& shells);

// Where the faces form one sealed shell whose facing is known, per face 1
// where its plane must turn to face out of the volume the shell bounds;
// empty otherwise.
std::vector<uint8_t> OneShellTurns(const FaceShells& shells);

// The volume the faces from `first` to `last` bound, each walked
// counter-clockwise about its own normal round its outer loop, and their
// area: a solid's volume where its planes face out. False where a face's
// boundary is not one loop with holes clear inside it.
// `bend`, where given, grows to the farthest any corner of theirs lies from
// its face's plane (FacePlaneDeviation), over every face, measured or not.
bool MeasureFaces(const FaceNode* first, const FaceNode* last, Extended tolerance, Extended& volume, Extended& area,
                  Extended* bend = nullptr);

}  // namespace kiv
