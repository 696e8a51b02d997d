#pragma once
// Independent checks of a built-in object: its faces traced through the shared
// points of their edges (faces may list their edges out of order and always
// positive), edge use counts, Euler's formula, volume and centroid by the
// divergence theorem. Negative edge numbers in a face are lines inside the face
// and take no part in its boundary.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/builtin_shape.h"

namespace kiv::test {

// The 1-based point numbers of face f (0-based) in boundary order, starting at
// the start point of its first boundary edge; empty when its boundary edges do
// not close into exactly one loop.
std::vector<int> BoundaryLoop(const BuiltinShape& shape, size_t face);

// For each edge (0-based), the number of faces whose boundary uses it.
std::vector<int> EdgeUseCounts(const BuiltinShape& shape);
// True when every edge bounds exactly two faces.
bool EveryEdgeUsedTwice(const BuiltinShape& shape);
// V − E + F.
int EulerCharacteristic(const BuiltinShape& shape);

// The faces' loops, each turned so that two faces run along a shared edge in
// opposite directions, and all together turned outwards (positive volume).
// Nothing when a face does not close, an edge bounds other than two faces, or the
// faces cannot be oriented alike.
std::optional<std::vector<std::vector<int>>> OutwardLoops(const BuiltinShape& shape);
// The enclosed volume from OutwardLoops over fan triangles; NaN when there are none.
Extended ShapeVolume(const BuiltinShape& shape);
// The centroid of the enclosed solid; NaN coordinates when there is no volume.
Vector3 ShapeCentroid(const BuiltinShape& shape);
// The largest distance of a face's point from the plane of its Newell normal.
Extended LargestFaceNonPlanarity(const BuiltinShape& shape);
// True when p lies strictly inside every face plane of the outward loops, by more
// than margin (a test for convex solids).
bool ConvexContains(const BuiltinShape& shape, const Vector3& p, Extended margin = 1e-9L);
// Each outward loop's Newell normal, taken at its centre, points away from the
// inside point that `inside` gives for that centre.
bool FacesPointOutwards(const BuiltinShape& shape, const std::function<Vector3(const Vector3&)>& inside);
// As FacesPointOutwards, away from the shape's reference point.
bool FacesPointAwayFromReference(const BuiltinShape& shape);

// The number of auxiliary edges (negative start).
int AuxiliaryEdgeCount(const BuiltinShape& shape);
// The area of the regular polygon of k corners on a circle of radius r.
Extended PolygonArea(int k, Extended r);

// ----- expectations that the generator tests share

// A closed solid of Euler characteristic euler (2 like a sphere, 0 like a torus):
// every edge bounds two faces, every face closes into one loop, and the volume
// is positive. `what` names the case in failures.
void ExpectClosedSolid(const BuiltinShape& shape, int euler, const std::string& what);
void ExpectClosedSolid(const BuiltinShape& shape, const std::string& what);
// A closed convex solid of plane faces, "konvex nichtmodelliert", its reference
// point inside and every face turned away from it; the volume positive, or
// within tolerance of the one given.
void ExpectClosedConvexSolid(const BuiltinShape& shape);
void ExpectClosedConvexSolid(const BuiltinShape& shape, Extended volume, Extended tolerance);

}  // namespace kiv::test
