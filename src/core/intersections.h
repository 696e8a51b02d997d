#pragma once
// Small linear systems, the intersections of lines and planes, and feet of perpendiculars on lines.
// Flags: 0 found, 1 parallel, singular or degenerate, 2 skew lines. Returned parameters are cleaned
// with SnapToZeroOrUnit; outputs stay as they were when a routine reports failure.

#include "core/vectors.h"

#include <cstdint>

namespace kiv {

// a1·x + b1·y = c1, a2·x + b2·y = c2.
void SolveLinear2x2(Extended& x, Extended& y, int32_t& singular,
                    Extended a1, Extended b1, Extended c1, Extended a2, Extended b2, Extended c2);
// Three equations in x and y, solved from the first pair of them that is regular.
void SolveLinear3x2(Extended& x, Extended& y, int32_t& singular,
                    Extended a1, Extended b1, Extended c1, Extended a2, Extended b2, Extended c2,
                    Extended a3, Extended b3, Extended c3);

// X = P + t·dir on E.
void LinePlaneIntersection(const Vector3& p, const Vector3& dir, const Plane& e, Extended& t, Vector3& x,
                           int32_t& parallel);
// The line of two planes: a point q, a second point q2 = q + 2·dir and the unit direction dir.
void PlanePlaneIntersection(const Plane& e1, const Plane& e2, Vector3& q, Vector3& q2, Vector3& dir,
                            int32_t& parallel);
void ThreePlanesIntersection(const Plane& e1, const Plane& e2, const Plane& e3, Vector3& x, int32_t& flag);

// Lines AB and CD in the plane: X = A + s·(B - A) = C + t·(D - C).
void Line2LineIntersection(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d,
                           Extended& s, Extended& t, Vector2& x, int32_t& parallel);
void Line2LineParameters(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d,
                         Extended& s, Extended& t, int32_t& parallel);

// Lines AB and CD in space; for skew lines (flag 2) s, t and X on AB are set all the same.
void LineLineIntersection(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                          Extended& s, Extended& t, Vector3& x, int32_t& flag);
void LineLineIntersectionDir(const Vector3& p1, const Vector3& d1, const Vector3& p2, const Vector3& d2,
                             Extended& s, Extended& t, Vector3& x, int32_t& flag);

// For collinear lines AB and CD the parameters of C and D along A + t·(B - A). When the lines are
// parallel but apart, tC is set and flag stays 1.
void CollinearLineParameters(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                             Extended& tC, Extended& tD, int32_t& flag);

// Feet of the common perpendicular on AB (f1) and CD (f2). Parallel lines give flag 1 with f1 = A and
// f2 the foot of A on CD.
void CommonPerpendicular(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                         Vector3& f1, Vector3& f2, int32_t& flag);

// The foot of the perpendicular from P on line AB and the distance of P from it. Returns 1 and leaves
// the outputs alone when A and B are closer than Epsilon (no line), else 0.
int32_t PointLineFoot(const Vector3& p, const Vector3& a, const Vector3& b, Vector3& foot, Extended& distance);
// The distance of P from the point A when A and B are closer than Epsilon.
Extended PointLineDistance(const Vector3& p, const Vector3& a, const Vector3& b);
// The distance of P from the segment AB, its ends included.
Extended PointSegmentDistance(const Vector3& p, const Vector3& a, const Vector3& b);
// Distance and foot of P on line BC in the plane; 1 with the outputs left alone when B and C are closer
// than Epsilon.
int32_t Point2LineDistance(const Vector2& p, const Vector2& b, const Vector2& c, Extended& distance,
                           Vector2& foot);

}  // namespace kiv
