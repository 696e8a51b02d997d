#include "display/face_loops.h"

#include "core/list.h"
#include "geometry/point_in_face.h"

namespace kiv {

void ClassifyFaceLoops(FaceLoop* first, FaceLoop* last) {
    for (FaceLoop* loop : Walk(first, last))
        if (loop->kind == 0) loop->kind = IsHoleLoop(loop, first, last);
}

int IsHoleLoop(FaceLoop* loop, FaceLoop* first, FaceLoop* last) {
    if (!loop || !loop->firstEdgeRef || !loop->firstEdgeRef->edge || !loop->firstEdgeRef->edge->startPoint)
        return -1;
    const Vector3 corner = loop->firstEdgeRef->edge->startPoint->position;
    for (FaceLoop* other : Walk(first, last)) {
        if (other == loop) continue;
        if (PointInEdgeLoop(1, other, corner) == 1) {
            other->kind = -1;
            return 1;
        }
    }
    return -1;
}

}  // namespace kiv
