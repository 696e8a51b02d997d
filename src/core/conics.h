#pragma once
// Conics of the plane: a11·x² + 2·a12·x·y + a22·y² + 2·a13·x + 2·a23·y + a33 = 0. A branch over x is
// the sign, +1 or -1, in front of the root when the equation is solved for y. Flags: 0 found,
// 1 none.

#include "core/linear_solver.h"
#include "core/vectors.h"

#include <cstdint>
#include <string>

namespace kiv {

struct Conic {
    Extended a11 = 0, a12 = 0, a22 = 0, a13 = 0, a23 = 0, a33 = 0;
};

// y on the branch of the given sign at x; flag 1 when there is no real y.
void ConicYAtX(int32_t sign, Extended x, const Conic& k, Extended& y, int32_t& flag);
// The y of branch 1 of conic 1 less the y of branch 2 of conic 2 at x.
void ConicBranchDifference(int32_t sign1, int32_t sign2, Extended x, const Conic& k1, const Conic& k2,
                           Extended& difference, int32_t& flag);
// One common point of the conics near P1 (on conic 1) and P2 (on conic 2), by Newton's method on
// the difference of the branches through them. After more than 100 rounds the iteration gives up
// with flag TooManyRoundsFlag, whose message is TooManyRoundsText(). X stays as it was when flag
// is not 0.
void ConicConicIntersection(const Vector2& p1, const Vector2& p2, const Conic& k1, const Conic& k2, Vector2& x,
                            int32_t& flag);
inline constexpr int32_t TooManyRoundsFlag = 2;
std::string TooManyRoundsText();

// Row i: (xi², 2·xi·yi, yi², 2·xi, 2·yi) of point i, the factors of a11, a12, a22, a13, a23.
matrix2 ConicSystemMatrix(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                          const Vector2& p5);
// The conic with a33 = 1 through the five points, each coefficient cleaned by SnapToZeroOrUnit.
// flag 1 for a usable conic; 0 for a line pair or a degenerate conic, and, with all coefficients 0,
// when the system is singular (so for every conic through the origin).
void ConicThroughFivePoints(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                            const Vector2& p5, Conic& k, int32_t& flag);

bool PointOnConic(const Vector2& p, const Conic& k);

}  // namespace kiv
