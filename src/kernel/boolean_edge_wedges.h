#pragma once
// Where shells of an operand touch along an edge, more than two of its faces
// hold the edge, and the solid fills several wedges round it: holes meeting
// along an edge, a seam an earlier operation left. Which of those faces a
// Boolean result keeps along a piece of the edge follows from the result's
// material in each sector round the piece: a face stays where the result
// begins or ends at it, and lets go of the piece elsewhere. Where an edge of
// the other operand lies along the piece, its pass judges the same sectors:
// where faces of both bound the result, the first operand's stay.

#include <vector>

#include "core/model_records.h"
#include "kernel/boolean_run.h"
#include "kernel/boolean_surface_pieces.h"

namespace kiv {

struct FacesRoundPiece {
    // False where the sectors could not be told: a probe found no point, a
    // sample fell on a surface, or a face of the other operand that runs on
    // beyond the piece bounds the result where no face of the piece's own
    // lies. Where the other's face ends at the piece, the other's edge there
    // holds it.
    bool told = false;
    std::vector<FaceNode*> keep, letGo;
};

// The piece's own faces (`faces`, every face holding the edge) judged round
// the test point t against the other operand.
FacesRoundPiece JudgeFacesRoundPiece(BooleanRun& run, const EdgeUnderWay& e, const std::vector<FaceNode*>& faces,
                                     const EdgeNode* piece, const Vector3& t);

}  // namespace kiv
