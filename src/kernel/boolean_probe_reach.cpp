/*
 * Shortens a probe's step from M where it would pass through a face of the other operand. Reach
 * finds the nearest crossing among the faces near the segment, and ProbeWithinReach steps half way
 * to it, or keeps the given probe.
 */
#include "kernel/boolean_probe_reach.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/point_in_face.h"

namespace kiv {

namespace {

// How far from M along the segment to the probe its first counted crossing
// lies; the segment's length when none.
Extended Reach(const BooleanRun& run, size_t against, const Vector3& m, const Vector3& probe, Extended length) {
    const Extended ignoredWithin = run.PointTolerance() / 2;
    Extended reach = length;
    static thread_local std::vector<FaceNode*> near;
    const Vector3 low{std::min(m.x, probe.x), std::min(m.y, probe.y), std::min(m.z, probe.z)};
    const Vector3 high{std::max(m.x, probe.x), std::max(m.y, probe.y), std::max(m.z, probe.z)};
    run.faces[against].FacesNear(low, high, near);
    for (FaceNode* face : near) {
        const Extended from = VecDot(face->plane.normal, m) - face->plane.d;
        const Extended to = VecDot(face->plane.normal, probe) - face->plane.d;
        const bool crosses = (from > 0) != (to > 0) || std::fabs(to) < Epsilon;
        // Past this test from and to differ, so the division below never meets zero.
        if (std::fabs(from) < Epsilon || !crosses) continue;
        // With length 4, from 3 and to -1 the crossing lies at 3, and the probe moves to 1.5 from
        // M.
        const Extended at = length * from / (from - to);
        // Only a crossing nearer than the best so far goes on to the face test.
        if (at < ignoredWithin || at >= reach) continue;
        if (PointInFace(1, face, m + (at / length) * (probe - m)) >= 0) reach = at;
    }
    return reach;
}

}  // namespace

Vector3 ProbeWithinReach(const BooleanRun& run, size_t against, FaceNode* face, const Vector3& m,
                         const Vector3& probe) {
    const Extended length = VecLength(probe - m);
    if (!(length > run.PointTolerance() / 2)) return probe;
    const Extended reach = Reach(run, against, m, probe, length);
    if (reach >= length) return probe;
    const Vector3 closer = m + (reach / (2 * length)) * (probe - m);
    // The nearer point must itself give 1 in the piece's face, stricter than the crossing test,
    // which also takes 0.
    return PointInFace(1, face, closer) == 1 ? closer : probe;
}

}  // namespace kiv
