#include "core/fixed_decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kiv {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int MantissaBits = std::numeric_limits<Extended>::digits;
static_assert(MantissaBits <= 64, "the mantissa must fit 64 bits");
constexpr int MaxDecimals = 18;  // 10^18 times a 64-bit mantissa fits 128 bits

constexpr std::array<uint64_t, 20> PowersOfTen = [] {
    std::array<uint64_t, 20> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

int BitLength(Wide v) {
    const uint64_t high = uint64_t(v >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(uint64_t(v));
}

// The x87 extended format: 64 mantissa bits with the leading one stored, then
// sign and a 15-bit biased exponent. Reading them spares the library calls.
constexpr bool X87Layout = MantissaBits == 64 && std::numeric_limits<Extended>::max_exponent == 16384 &&
                           std::endian::native == std::endian::little && sizeof(Extended) >= 10;

// |x| = mantissa * 2^exponent.
struct BinaryValue {
    uint64_t mantissa = 0;
    int exponent = 0;
    bool negative = false;
    bool finite = false;
};

BinaryValue SplitBinary(Extended x) {
    BinaryValue value;
    if constexpr (X87Layout) {
        unsigned char bytes[sizeof(Extended)];
        std::memcpy(bytes, &x, sizeof bytes);
        uint16_t signAndExponent = 0;
        std::memcpy(&value.mantissa, bytes, 8);
        std::memcpy(&signAndExponent, bytes + 8, 2);
        value.negative = (signAndExponent >> 15) != 0;
        const int biased = signAndExponent & 0x7FFF;
        if (biased == 0x7FFF) return value;
        value.finite = true;
        // Subnormals share the smallest normal exponent; anything without the
        // leading one where it belongs goes the general way.
        if (biased == 0) {
            value.exponent = 1 - 16383 - 63;
            return value;
        }
        if ((value.mantissa >> 63) != 0) {
            value.exponent = biased - 16383 - 63;
            return value;
        }
    }
    value.negative = std::signbit(x);
    value.finite = std::isfinite(x);
    if (!value.finite) return value;
    const Extended fraction = std::frexp(std::fabs(x), &value.exponent);
    value.mantissa = static_cast<uint64_t>(std::ldexp(fraction, MantissaBits));
    value.exponent -= MantissaBits;
    return value;
}

// |x| times 10^decimals, rounded to the nearest integer, ties to even; false
// when it does not fit.
bool ScaledMagnitude(const BinaryValue& x, int decimals, Wide& scaled) {
    const Wide product = Wide(x.mantissa) * PowersOfTen[size_t(decimals)];
    if (x.exponent >= 0) {
        if (BitLength(product) + x.exponent > 127) return false;
        scaled = product << x.exponent;
        return true;
    }
    const int shift = -x.exponent;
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

int DigitCount(uint64_t v) {
    // 1233 / 4096 is just above log10(2): the guess is exact or one too small.
    // Zero counts as one digit, as one does.
    const uint64_t w = v | 1;
    const int guess = ((64 - std::countl_zero(w)) * 1233) >> 12;
    return guess + 1 - (w < PowersOfTen[size_t(guess)] ? 1 : 0);
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* WritePair(char* at, uint32_t pair) {
    *--at = DigitPairs[2 * pair + 1];
    *--at = DigitPairs[2 * pair];
    return at;
}

// Exactly `count` digits of v, leading zeros included, ending at `end`: eight
// at a time in 32-bit arithmetic, which is cheaper than 64-bit.
void FillDigits(char* end, uint64_t v, int count) {
    char* at = end;
    while (v >= 100000000) {
        const uint32_t chunk = uint32_t(v % 100000000);
        v /= 100000000;
        const uint32_t low = chunk % 10000, high = chunk / 10000;
        at = WritePair(WritePair(WritePair(WritePair(at, low % 100), low / 100), high % 100), high / 100);
    }
    uint32_t rest = uint32_t(v);
    while (rest >= 100) {
        at = WritePair(at, rest % 100);
        rest /= 100;
    }
    if (rest >= 10) at = WritePair(at, rest);
    else *--at = char('0' + rest);
    while (at > end - count) *--at = '0';
}

// v's digits, at least `minimum` of them with leading zeros.
char* WriteDigits(char* first, char* last, uint64_t v, int minimum) {
    const int count = std::max(DigitCount(v), minimum);
    if (last - first < count) return nullptr;
    FillDigits(first + count, v, count);
    return first + count;
}

// Beyond 64 bits, rare: one digit at a time.
char* WriteWideDigits(char* first, char* last, Wide v) {
    if (uint64_t(v >> 64) == 0) return WriteDigits(first, last, uint64_t(v), 1);
    char digits[48];
    int count = 0;
    do {
        digits[count++] = char('0' + int(v % 10));
        v /= 10;
    } while (v != 0);
    if (last - first < count) return nullptr;
    while (count > 0) *first++ = digits[--count];
    return first;
}

// The digits of scaled / 10^decimals, the point and the last `decimals`
// digits: all digits written at once one place on, the few whole digits moved
// back in front of the point, which spares a division.
char* WriteWithPoint(char* first, char* last, uint64_t scaled, int decimals) {
    if (decimals == 0) return WriteDigits(first, last, scaled, 1);
    const int count = std::max(DigitCount(scaled), decimals + 1);
    if (last - first < count + 1) return nullptr;
    FillDigits(first + 1 + count, scaled, count);
    const int whole = count - decimals;
    for (int i = 0; i < whole; ++i) first[i] = first[i + 1];
    first[whole] = '.';
    return first + count + 1;
}

}  // namespace

char* WriteFixedDecimal(char* first, char* last, Extended x, int decimals) {
    if (decimals < 0 || decimals > MaxDecimals) return nullptr;
    const BinaryValue value = SplitBinary(x);
    Wide scaled = 0;
    if (!value.finite || !ScaledMagnitude(value, decimals, scaled)) return nullptr;
    if (value.negative) {
        if (first == last) return nullptr;
        *first++ = '-';
    }
    if (uint64_t(scaled >> 64) == 0) return WriteWithPoint(first, last, uint64_t(scaled), decimals);
    // Beyond 64 bits, rare: the fraction is below 10^18 and fits 64 bits.
    const uint64_t unit = PowersOfTen[size_t(decimals)];
    first = WriteWideDigits(first, last, scaled / unit);
    if (!first || decimals == 0) return first;
    if (first == last) return nullptr;
    *first++ = '.';
    return WriteDigits(first, last, uint64_t(scaled % unit), decimals);
}

}  // namespace kiv
