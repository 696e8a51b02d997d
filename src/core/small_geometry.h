#pragma once
// Plane frames, triangles, tangent points on a circle, a perpendicular of a line, array
// comparison, common multiples and the hyperbolic functions.

#include "core/linear_solver.h"
#include "core/vectors.h"

#include <cstdint>

namespace kiv {

// The coordinates of P in the frame of origin O and unit axes e1, e2, and back.
void PlaneCoordsOfPoint(const Vector3& o, const Vector3& e1, const Vector3& e2, const Vector3& p, Vector2& uv);
void PointFromPlaneCoords(const Vector3& o, const Vector3& e1, const Vector3& e2, Extended u, Extended v,
                          Vector3& p);

// Coordinates in a face's plane: the two left when the normal's largest
// component is dropped, so that no area collapses.
struct FacePlanePoint {
    Extended u = 0, v = 0;
};
FacePlanePoint OnFacePlane(const Vector3& p, const Vector3& normal);
// The direction along the plane of `normal` that OnFacePlane shows as (u, v).
Vector3 AlongFacePlane(Extended u, Extended v, const Vector3& normal);

// Q against the triangle ABC of its plane: 1 inside, 0 on an edge, -1 outside. Q on corner A gives
// -1, as there is no line from A through Q; on B or C it gives 0.
int32_t PointInTriangle(const Vector3& q, const Vector3& a, const Vector3& b, const Vector3& c);
void TriangleCentroid(const Vector3& a, const Vector3& b, const Vector3& c, Vector3& s);

// Where the tangents from P touch the circle of centre M and radius r in the plane of normal n.
// found 0, with T1 and T2 unchanged, when P is not outside the circle by at least Epsilon or n is
// along PM.
void TangentPointsFromPoint(const Vector3& p, const Vector3& m, const Vector3& n, Extended r, Vector3& t1,
                            Vector3& t2, int32_t& found);

// A unit vector perpendicular to the line AB; the zero vector when A and B coincide.
Vector3 LinePerpendicular(const Vector3& a, const Vector3& b);

// Same non-zero length, every pair of entries within ZeroEpsilon.
bool ArraysEqual(const matrix& p, const matrix& q);

// The least common multiple of |a| and |b|; 0 when either is 0 or the result exceeds the integers.
int32_t LeastCommonMultiple(int32_t a, int32_t b);
// The first of 2m, 3m, 4m, … that every element divides, m the largest element after the first:
// a common multiple, not always the least ((2, 4) gives 8). Elements count by their magnitude; 0 for
// fewer than two elements, a zero element, or a result beyond the integers.
int32_t ArrayLeastCommonMultiple(const std::vector<int32_t>& values);

Extended HyperbolicSine(Extended x);
Extended HyperbolicCosine(Extended x);
Extended InverseHyperbolicSine(Extended x);

// Coordinates below ZeroEpsilon in magnitude become 0.
void Point2SnapToZero(Vector2& p);

}  // namespace kiv
