#pragma once
// The small dense linear solver of the geometry library and its dynamic arrays.
// A routine that can fail clears its errorText on entry and leaves "error" in it on failure; the
// text is the only failure signal.

#include "core/vectors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kiv {

using matrix = std::vector<Extended>;
using matrix2 = std::vector<matrix>;  // rows first
using matrixint = std::vector<int32_t>;

// Entries below this in magnitude count as zero pivots.
inline constexpr Extended SolverTolerance = 1e-6L;

// Forward elimination of the n × n system A·x = r in place, taking the first usable pivot of each
// column. Rows 0 .. n-2 end with a unit diagonal and zeros below it. "error" when any of these
// columns has no pivot, or when A and r are smaller than n.
void GaussEliminate(int32_t n, matrix2& a, matrix& r, std::string& errorText);

// Solves a system left by GaussEliminate into x, which is grown to n entries when shorter.
// "error", with x unchanged, when a diagonal entry is below SolverTolerance.
void BackSubstitute(int32_t n, matrix2& a, matrix& r, matrix& x, std::string& errorText);

// True for an empty array too.
bool ArrayAllZero(const matrix& a);
void ArrayFill(matrix& a, Extended v);

}  // namespace kiv
