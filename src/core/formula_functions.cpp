#include "core/formula_functions.h"

#include <cmath>

namespace kiv {

namespace {

// Beyond 2^63 every long double is a whole number already.
constexpr Extended WholeNumberLimit = 9223372036854775808.0L;

// Sine and cosine of x degrees, reduced in degrees first: the reduction is
// exact there, and the library then works on angles below 45 degrees.
Extended DegreeSineCosine(Extended degrees, bool cosine) {
    const Extended r = fabsl(degrees) < 360 ? degrees : fmodl(degrees, 360.0L);
    const Extended scaled = r / 90;  // between -4 and 4
    const int quadrant = static_cast<int>(scaled + (scaled < 0 ? -0.5L : 0.5L));
    const Extended d = (r - 90 * quadrant) * DegToRad;
    const int q = (quadrant + (cosine ? 1 : 0) + 8) % 4;
    const Extended v = (q % 2 == 0) ? sinl(d) : cosl(d);
    return q >= 2 ? -v : v;
}

Extended Snapped(Extended v) { return fabsl(v) < Epsilon ? 0 : v; }

Extended RoundToWhole(Extended x) {
    return fabsl(x) >= WholeNumberLimit ? x : static_cast<Extended>(RoundHalfEven(x));
}

// The value, or false for an argument outside the domain.
bool RawValue(int32_t code, Extended x, Extended& v) {
    switch (code) {
        case 1: v = Snapped(DegreeSineCosine(x, false)); return true;
        case 2: v = Snapped(DegreeSineCosine(x, true)); return true;
        case 3:
            if (fabsl(x - 90) < ZeroEpsilon) return false;
            v = sinl(x * DegToRad) / cosl(x * DegToRad);
            return true;
        case 4: v = expl(x); return true;
        case 5:
            if (x <= 0) return false;
            v = logl(x);
            return true;
        case 6:
            if (x <= 0) return false;
            v = logl(x) / logl(10.0L);
            return true;
        case 7: v = atanl(x) * RadToDeg; return true;
        case 8: v = x * x; return true;
        case 9:
            if (fabsl(x) < 1e-7L) x = 0;
            if (x < 0) return false;
            v = sqrtl(x);
            return true;
        case 10: v = fabsl(x); return true;
        case 11: {
            const Extended e = expl(x);
            v = (e - 1 / e) * 0.5L;
            return true;
        }
        case 12: {
            const Extended e = expl(x);
            v = (1 / e + e) * 0.5L;
            return true;
        }
        case 13: v = x * DegToRad; return true;
        case 14: v = x * RadToDeg; return true;
        case 15: v = RoundToWhole(x); return true;
        case 16:
        case 17:
            SnapToZeroOrUnit(x);
            if (fabsl(x) > 1) return false;
            v = (code == 16 ? asinl(x) : acosl(x)) * RadToDeg;
            return true;
        // The library forms of the hyperbolic functions: the textbook formulas
        // overflow or cancel to nonsense for large arguments.
        case 18: v = tanhl(x); return true;
        case 19: v = static_cast<Extended>(SignOf(x)); return true;
        case 20: v = asinhl(x); return true;
        case 21:
            if (x < 1) return false;
            v = acoshl(x);
            return true;
        case 22:
            if (x <= -1 || x >= 1) return false;
            v = atanhl(x);
            return true;
        default: v = 0; return true;  // IF and NLS left in the text
    }
}

}  // namespace

int32_t FunctionCodeOf(std::string_view upperName) {
    for (size_t i = 0; i < FunctionNames.size(); ++i)
        if (FunctionNames[i] == upperName) return static_cast<int32_t>(i) + 1;
    return 0;
}

bool ApplyFunction(int32_t code, Extended x, Extended& value) {
    Extended v = 0;
    if (!RawValue(code, x, v) || !std::isfinite(v)) return false;
    value = v;
    return true;
}

}  // namespace kiv
