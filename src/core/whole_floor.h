#pragma once
// floorl for the cell indexes of the spatial filings, without its cost: the
// conversion of an extended value to an integer switches the unit's rounding
// mode, which is slow; through double it rounds to nearest, mended by a step.

#include <cstdint>

#include "core/vectors.h"

namespace kiv {

// The largest whole number not above q, for finite q of magnitude below 2^62.
inline int64_t FloorToInteger(Extended q) {
    // Below this a value rounded to double lies within a quarter of it.
    constexpr Extended DoubleExact = 4503599627370496.0L;  // 2^52
    if (q > -DoubleExact && q < DoubleExact) {
        int64_t t = static_cast<int64_t>(static_cast<double>(q));
        if (static_cast<Extended>(t) > q) --t;
        else if (static_cast<Extended>(t + 1) <= q) ++t;
        return t;
    }
    int64_t t = static_cast<int64_t>(q);
    if (static_cast<Extended>(t) > q) --t;
    return t;
}

}  // namespace kiv
