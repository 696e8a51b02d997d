#pragma once
// Circles in a plane through given points, touching given lines and a given circle or curve.
// Line and point cases return their circles directly; curve cases and the three-circle problems
// gather theirs in an eight-slot table that refuses duplicates and circles far larger than the model.

#include <array>
#include <cstdint>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct CircleSolutionSlot {
    uint8_t used = 0;
    Vector3 centre;
    Vector3 touch;   // the touching point on the (first) curve or circle
    Vector3 touch2;  // a second touching point, for the three-circle problems
    Extended radius = 0;
};

// Owned by the calling command. modelDiagonal is taken once when the command starts (ModelDiagonal());
// a radius above model().CircleRadiusLimitFactor × modelDiagonal is refused.
struct CircleSolutionTable {
    std::array<CircleSolutionSlot, 8> slots{};
    Extended modelDiagonal = 1e30L;
};

void ClearCircleSolutions(CircleSolutionTable& table);
int CountCircleSolutions(const CircleSolutionTable& table);

// The diagonal of the bounding box of all visible objects.
Extended ModelDiagonal();

// Stores the solution in the first free slot; false when refused (too large, a duplicate, table full).
bool AddCircleSolution(const Vector3& centre, const Vector3& touch, Extended radius, CircleSolutionTable& table);

// One directly returned circle; touch is its touching point on the given circle (or on the first line).
struct CircleCandidate {
    bool found = false;
    Vector3 centre;
    Vector3 touch;
    Extended radius = 0;
};
template <std::size_t N>
using CircleCandidates = std::array<CircleCandidate, N>;

int CountCandidates(const CircleCandidate* first, std::size_t count);
template <std::size_t N>
int CountCandidates(const CircleCandidates<N>& c) { return CountCandidates(c.data(), N); }

// With an object (non-null) a touching point counts only when it lies on that object's edges.
void CirclesThroughTwoPointsTangentToCircle(const Vector3& p1, const Vector3& p2, const Plane& plane,
                                            const Vector3& m, Extended r, const Objektdaten* object,
                                            CircleCandidates<2>& out);
void CirclesThroughPointTangentToLineAndCircle(const Vector3& a, const Vector3& b, const Vector3& p,
                                               const Plane& plane, const Vector3& m, Extended r,
                                               const Objektdaten* object, CircleCandidates<4>& out);
void CirclesTangentToTwoLinesAndCircle(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2,
                                       const Plane& plane, const Vector3& m, Extended r, const Objektdaten* object,
                                       CircleCandidates<8>& out);

// Curve variants: the curve is readied in its plane (it may be replaced by its stored form), the
// plane is returned; false when the input is degenerate or off the curve's plane. Solutions go into
// the table, which is cleared first.
bool CirclesThroughTwoPointsTangentToCurve(const Vector3& p1, const Vector3& p2, Objektdaten*& curve, Plane& plane,
                                           CircleSolutionTable& table);
bool CirclesThroughPointTangentToLineAndCurve(const Vector3& a, const Vector3& b, const Vector3& p,
                                              Objektdaten*& curve, Plane& plane, CircleSolutionTable& table);
bool CirclesTangentToTwoLinesAndCurve(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2,
                                      Objektdaten*& curve, Plane& plane, CircleSolutionTable& table);

// Point and line cases; the plane of the given elements is returned (false: none or degenerate).
// touch is the touching point on line AB (first line for two and three lines).
bool CirclesThroughTwoPointsTangentToLine(const Vector3& p1, const Vector3& p2, const Vector3& a, const Vector3& b,
                                          CircleCandidates<2>& out, Plane& plane);
bool CirclesTangentToTwoLinesThroughPoint(const Vector3& a1, const Vector3& b1, const Vector3& a2,
                                          const Vector3& b2, const Vector3& p, CircleCandidates<2>& out,
                                          Plane& plane);
bool CirclesTangentToThreeLines(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2,
                                const Vector3& a3, const Vector3& b3, CircleCandidates<4>& out, Plane& plane);

}  // namespace kiv
