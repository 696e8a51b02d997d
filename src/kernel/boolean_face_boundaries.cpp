/*
 * Looks a face up by its pointer; the deque keeps references already handed out valid as it grows.
 */
#include "kernel/boolean_face_boundaries.h"

namespace kiv {

const BoundaryEdges& FaceBoundaries::Of(FaceNode* face) {
    if (const size_t* place = places_.Find(face)) return taken_[*place];
    places_.Insert(face, taken_.size());
    taken_.push_back(TakeBoundaryEdges(face));
    return taken_.back();
}

}  // namespace kiv
