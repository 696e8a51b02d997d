#include "core/fixed_decimal.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kiv {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int MantissaBits = std::numeric_limits<Extended>::digits;
static_assert(MantissaBits <= 64, "the mantissa must fit 64 bits");
constexpr int MaxDecimals = 18;  // 10^18 times a 64-bit mantissa fits 128 bits

Wide PowerOfTen(int n) {
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

int BitLength(Wide v) {
    int bits = 0;
    while (v != 0) {
        v >>= 1;
        ++bits;
    }
    return bits;
}

// |x| times 10^decimals, rounded to the nearest integer, ties to even; false
// when it does not fit.
bool ScaledMagnitude(Extended x, int decimals, Wide& scaled) {
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(x), &exponent);
    const uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, MantissaBits));
    exponent -= MantissaBits;  // |x| = mantissa * 2^exponent
    const Wide product = Wide(mantissa) * PowerOfTen(decimals);
    if (exponent >= 0) {
        if (BitLength(product) + exponent > 127) return false;
        scaled = product << exponent;
        return true;
    }
    const int shift = -exponent;
    if (shift >= 128) {  // below 2^-64 times 10^18: well under one half
        scaled = 0;
        return true;
    }
    scaled = product >> shift;
    const Wide rest = product & ((Wide(1) << shift) - 1);
    const Wide half = Wide(1) << (shift - 1);
    if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
    return true;
}

char* WriteDigits(char* first, char* last, Wide v, int minimum) {
    char digits[48];
    int count = 0;
    do {
        digits[count++] = char('0' + int(v % 10));
        v /= 10;
    } while (v != 0 || count < minimum);
    if (last - first < count) return nullptr;
    while (count > 0) *first++ = digits[--count];
    return first;
}

}  // namespace

char* WriteFixedDecimal(char* first, char* last, Extended x, int decimals) {
    if (!std::isfinite(x) || decimals < 0 || decimals > MaxDecimals) return nullptr;
    Wide scaled = 0;
    if (!ScaledMagnitude(x, decimals, scaled)) return nullptr;
    const Wide unit = PowerOfTen(decimals);
    if (std::signbit(x)) {
        if (first == last) return nullptr;
        *first++ = '-';
    }
    first = WriteDigits(first, last, scaled / unit, 1);
    if (!first || decimals == 0) return first;
    if (first == last) return nullptr;
    *first++ = '.';
    return WriteDigits(first, last, scaled % unit, decimals);
}

}  // namespace kiv
