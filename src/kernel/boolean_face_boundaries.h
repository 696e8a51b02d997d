#pragma once
// The boundaries of the faces one phase of a Boolean run tests again and again,
// each taken at its face's first test. A face gathers edge uses as the run goes
// on (an intersection edge for every face it meets), which its point-in-face
// test would walk past each time: the phase keeps the boundaries only while
// no boundary use comes to or leaves a face it has tested.

#include <deque>

#include "core/model_records.h"
#include "core/pointer_table.h"
#include "geometry/point_in_face.h"

namespace kiv {

class FaceBoundaries {
public:
    const BoundaryEdges& Of(FaceNode* face);
    // PointInFace(1, face, point).
    int PointInFace(FaceNode* face, const Vector3& point) { return kiv::PointInFace(Of(face), point); }

private:
    PointerTable<FaceNode, size_t> places_;
    std::deque<BoundaryEdges> taken_;  // stays in place as more are taken
};

}  // namespace kiv
