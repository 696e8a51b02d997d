#pragma once
// The built-in functions of formulas: their names, whose position is the
// function code, and their values. Angles are degrees.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/vectors.h"

namespace kiv {

inline constexpr int32_t FunctionCount = 24;
inline constexpr int32_t FunctionIf = 23;
inline constexpr int32_t FunctionNls = 24;
inline constexpr size_t LongestFunctionName = 5;

// Entry i holds the name of function code i + 1.
inline constexpr std::array<std::string_view, FunctionCount> FunctionNames = {
    "SIN", "COS", "TAN",  "EXP",  "LN",   "LG",  "ATN",   "SQR",   "SQRT",  "ABS", "SINH", "COSH",
    "RAD", "DEG", "RND",  "ASIN", "ACOS", "TANH", "SGN",  "ASINH", "ACOSH", "ATANH", "IF",  "NLS"};

// The code (1 to 24) of an upper-case name, 0 when it names no function.
int32_t FunctionCodeOf(std::string_view upperName);

// The value of function code at x. False when x lies outside the function's
// domain or the value is no finite number. IF and NLS give 0: they are
// expanded before a formula is parsed.
bool ApplyFunction(int32_t code, Extended x, Extended& value);

}  // namespace kiv
