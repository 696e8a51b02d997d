#pragma once
// A number in fixed-point notation from its exact binary value, rounded to
// the nearest with ties to even, as the C library writes it, without the
// library's slow path for long double.

#include "core/vectors.h"

namespace kiv {

// Writes x with `decimals` decimals (0 to 18) into [first, last): a minus for
// a negative sign bit, the integer digits and, for decimals above 0, the point
// and the decimals. Returns the end of what was written, or nullptr when x is
// not finite, too large to be handled here, or the room is too short.
char* WriteFixedDecimal(char* first, char* last, Extended x, int decimals);

}  // namespace kiv
