#pragma once
// Whether a space point lies inside a face or a closed point polygon. Every test casts rays from the point in the figure's plane and
// counts the boundary crossings in front of it: odd is inside. A ray through a
// vertex or along an edge is replaced by one in another direction.
// Results: 1 inside, -1 outside, 0 on the boundary or undecided (out of rays).
// Only edge uses marked as boundary count; lines drawn inside a face do not.

#include <cstdint>
#include <vector>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// With useStoredPlane the face's stored normal spans the plane of the rays;
// otherwise its edges do. Rays in random directions, at most 179.
int PointInFace(int useStoredPlane, FaceNode* face, const Vector3& point);

// The edges of a face's boundary uses in list order, taken once for many tests
// while those uses stay: uses of other marks may come, and the edges' ends may
// move, which each test reads as it goes.
struct BoundaryEdges {
    FaceNode* face;
    std::vector<EdgeNode*> edges;
};
BoundaryEdges TakeBoundaryEdges(FaceNode* face);
// PointInFace(1, boundary.face, point), the same answer without the walk over
// the face's other uses.
int PointInFace(const BoundaryEdges& boundary, const Vector3& point);

// PointInFace(useStoredPlane, face, ·) answers 1 for no point: it finds no
// plane for its rays, or each of its rays runs along some edge (an edge blocks
// the directions within about 1e-5 of its own, so a face whose edges run in
// some 10^5 directions blocks every one). Independent of the point, so a
// search for a point inside can stop at once.
bool PointInFaceNeverInside(int useStoredPlane, FaceNode* face);

// The boundary edges that the tests of the calling thread have looked at so
// far: their work, for checks that it grows no faster than the faces.
uint64_t PointInFaceEdgesLookedAt();

// Two unit directions spanning the plane of a test's rays.
struct PlaneBasis {
    Vector3 u, v;
};

// Whether PointInFace(0, face, ·) is below 0, for many points of one face: the
// plane of the rays is found once, and so is whether every ray runs along some
// edge, which leaves every point undecided without a walk.
class FacePointTest {
public:
    explicit FacePointTest(FaceNode* face);
    bool Outside(const Vector3& point) const;

private:
    FaceNode* face_;
    PlaneBasis basis_;
    bool hasBasis_;
    bool everyRayParallel_ = false;
};
// Counts the crossings in front of and behind the point apart; inside when
// both counts are odd.
int PointInFaceBothSides(int useStoredPlane, FaceNode* face, const Vector3& point);
// Crossings at one place count once, so a boundary that runs along the same
// line twice (a bridge to a hole) does not flip the parity.
int PointInFaceDistinctCrossings(int useStoredPlane, FaceNode* face, const Vector3& point);
// The polygon's sides, the last point joined to the first. The mode is the
// caller's (it passes its corner count) and does not change the test.
int PointInPolygon(int mode, ListEnds<PointNode> chain, const Vector3& point);

}  // namespace kiv
