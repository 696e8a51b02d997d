#pragma once
// PointInFace for many points of one face, the same answers with less work
// where every ray of point after point runs into a corner (made in
// point_in_face.cpp, beside the rays it shares).

#include <cstdint>
#include <utility>
#include <vector>

#include "core/model_records.h"
#include "geometry/point_in_face.h"

namespace kiv {

// What of a ray's meeting with an edge does not depend on the point, worked
// out once for many points where they share the ray and the edge.
struct RayOnEdge {
    enum Kind : uint8_t { Missed, AlongEdge, NearLine, Solved } kind = Missed;
    int i = 0, j = 0;  // the pair of coordinates solved in
    Extended det = 0;
    Extended rc[3] = {}, ec[3] = {};
};

// Whether PointInFace(1, face, point) is 1, for many points of one face whose
// edges stay as they are meanwhile. Where a ray of the last point ran into an
// edge's end or along an edge, the same ray likely does so again: the edge
// that stopped each ray is tried first, and a point whose every ray is so
// stopped is not inside, without a walk over all edges for each ray. Far from
// the origin a corner stops the rays within a distance that grows with the
// edges' length, so a search near a corner meets point after point of that kind.
class FaceInsideTest {
public:
    explicit FaceInsideTest(FaceNode* face);
    bool Inside(const Vector3& point);

private:
    struct Ray {
        Vector3 direction;
        int stoppedBy = -1;  // the edge that stopped it last, -1 for none
        RayOnEdge meeting;   // with that edge
    };
    bool EveryRayStoppedAsBefore(const Vector3& point) const;
    std::vector<std::pair<Vector3, Vector3>> edges_;
    PlaneBasis basis_;
    bool hasBasis_;
    std::vector<Ray> rays_;
};

}  // namespace kiv
