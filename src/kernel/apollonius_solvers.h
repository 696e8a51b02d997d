#pragma once
// Circles touching three circles, through a point touching two circles, and touching a line and two
// circles. Solutions go into a CircleSolutionTable (touch and touch2 the touching points on the
// first two circles); nothing is allocated.

#include <array>
#include <cstdint>

#include "kernel/circle_solutions.h"

namespace kiv {

// The third touching point of each three-circle solution, stored in order of the solutions.
struct FurtherTouchPoints {
    std::array<uint8_t, 8> used{};
    std::array<Vector3, 8> points{};
};

// Stores centre, touching points and radius unless refused as AddCircleSolution does; true when stored.
bool AddApolloniusSolution(const Vector3& centre, const Vector3& ta, const Vector3& tb, Extended radius,
                           CircleSolutionTable& table);
// The point in the first slot whose flag is 0; nothing when all are set.
void StoreInFirstFreeSlot(const Vector3& p, std::array<uint8_t, 8>& flags, std::array<Vector3, 8>& points);
// M1 + r·unit(M2 − M1), or M1 − r·unit(M2 − M1) when the first is not at distance d from M2.
Vector3 PointOnCircleTowards(const Vector3& m1, const Vector3& m2, Extended d, Extended r);
// Reorders the three circles so that their radii ascend.
void SortCirclesByRadius(Vector3& m1, Extended& r1, Vector3& m2, Extended& r2, Vector3& m3, Extended& r3);

// The table is cleared first. Null objects accept every touching point.
void CirclesThroughPointTangentToTwoCircles(const Vector3& p, const Vector3& m1, Extended r1, const Vector3& m2,
                                            Extended r2, const Plane& plane, const Objektdaten* object1,
                                            const Objektdaten* object2, CircleSolutionTable& table);
void CirclesTangentToLineAndTwoCircles(const Vector3& a, const Vector3& b, const Vector3& m1, Extended r1,
                                       const Vector3& m2, Extended r2, const Plane& plane,
                                       const Objektdaten* object1, const Objektdaten* object2,
                                       CircleSolutionTable& table);

// Grows a solution (X, ρ) of a reduced problem (circle 1 shrunk to its centre) back: returns the signed
// radius s and the touching points, 0 when no combination fits.
Extended RecoverApolloniusCircle(const Vector3& m1, const Vector3& m2, const Vector3& m3, Extended r1, Extended r2,
                                 Extended r3, const Vector3& x, Extended rho, Vector3& t1, Vector3& t2,
                                 Vector3& t3);

// The circles given in ascending radius (SortCirclesByRadius). Table and further points are cleared
// first. Each solution's touching points: touch on circle 1, touch2 on circle 2, and the further point
// of the same index on circle 3.
void CirclesTangentToThreeCircles(const Vector3& m1, Extended r1, const Vector3& m2, Extended r2, const Vector3& m3,
                                  Extended r3, const Plane& plane, CircleSolutionTable& table,
                                  FurtherTouchPoints& further);

}  // namespace kiv
