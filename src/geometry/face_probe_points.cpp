// The search steps away from M on each side in turn, so that a boundary met on
// one side never sends it back across M.

#include "geometry/face_probe_points.h"

#include <cmath>

#include "geometry/face_inside_test.h"
#include "geometry/point_in_face.h"

namespace kiv {

namespace {

constexpr int TriesPerPass = 1000;
constexpr Extended CoarseStep = 0.001L;
constexpr Extended FinestStep = 1e-6L;

// One test per side: the points of a side are stopped by the same edges.
template <class Inside>
bool SearchPass(Inside&& inside, const Vector3& m, const Vector3& across, Extended step, Vector3& point) {
    for (int k = 1; k <= TriesPerPass; ++k)
        for (const int side : {0, 1}) {
            const Vector3 y = m + ((side == 0 ? 1.0L : -1.0L) * k * step) * across;
            if (inside(side, y)) {
                point = y;
                return true;
            }
        }
    return false;
}

// The unit vector in the face's plane across AB; nothing when AB has no length.
bool Across(const FaceNode* face, const Vector3& a, const Vector3& b, Vector3& across) {
    const Vector3 d = b - a;
    if (VecLength(d) < Epsilon) return false;
    const Vector3 p = Cross(d, face->plane.normal);
    if (!(VecLength(p) > 0)) return false;
    across = Unit(p);
    return true;
}

}  // namespace

bool PointInFaceNearEdge(FaceNode* face, const Vector3& m, const Vector3& a, const Vector3& b, Vector3& point) {
    Vector3 across;
    if (!face || !Across(face, a, b, across)) return false;
    FaceInsideTest tests[2] = {FaceInsideTest(face), FaceInsideTest(face)};
    const auto inside = [&tests](int side, const Vector3& y) { return tests[side].Inside(y); };
    for (Extended step = CoarseStep; step >= FinestStep * 0.5L; step /= 10)
        if (SearchPass(inside, m, across, step, point)) return true;
    return false;
}

bool PointInFaceNearEdgeBothSides(FaceNode* face, const Vector3& m, const Vector3& a, const Vector3& b,
                                  Vector3& point) {
    Vector3 across;
    if (!face || !Across(face, a, b, across)) return false;
    const auto inside = [face](int, const Vector3& y) { return PointInFaceBothSides(1, face, y) == 1; };
    return SearchPass(inside, m, across, CoarseStep, point);
}

}  // namespace kiv
