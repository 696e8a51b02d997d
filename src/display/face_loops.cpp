/*
 * Sorts boundary loops into holes and outer bounds by counting the other loops around one corner.
 */
#include "display/face_loops.h"

#include "core/list.h"
#include "geometry/point_in_face.h"

namespace kiv {

void ClassifyFaceLoops(ListEnds<FaceLoop> loops) {
    // The answer is 1 or -1, never 0, so a second call leaves settled loops alone.
    for (FaceLoop* loop : loops)
        if (loop->kind == 0) loop->kind = IsHoleLoop(loop, loops);
}

int IsHoleLoop(FaceLoop* loop, ListEnds<FaceLoop> loops) {
    if (!loop || !loop->firstEdgeRef || !loop->firstEdgeRef->edge || !loop->firstEdgeRef->edge->startPoint)
        return -1;
    const Vector3 corner = loop->firstEdgeRef->edge->startPoint->position;
    // An island inside a hole bounds the face from outside again.
    int depth = 0;
    for (FaceLoop* other : loops)
        if (other != loop && PointInEdgeLoop(1, other, corner) == 1) ++depth;
    // Depth 0 gives -1, depth 1 gives 1, depth 2 gives -1 again.
    return depth % 2 == 1 ? 1 : -1;
}

}  // namespace kiv
