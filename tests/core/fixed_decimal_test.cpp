// Fixed-point numbers written from their exact binary value agree, character
// for character, with the standard library's writer.

#include "core/fixed_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kiv {
namespace {

std::string Library(Extended x, int decimals) {
    char buffer[6000];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// Empty when the value is left to the library.
std::string Written(Extended x, int decimals) {
    char buffer[96];
    char* end = WriteFixedDecimal(buffer, buffer + sizeof buffer, x, decimals);
    return end ? std::string(buffer, end) : std::string();
}

TEST(FixedDecimalTest, EdgeCasesAgreeWithTheLibrary) {
    const Extended cases[] = {0.0L, -0.0L, 0.5L, 1.5L, 2.5L, -2.5L, 0.125L, 0.375L, 1e-12L, -1e-12L, 5e-12L,
                              -4.9999999999e-12L, 1.0L / 3, -2.0L / 3, 123456.5L, 0.1L, 0.7L, 1e17L,
                              std::ldexp(1.0L, 62), std::ldexp(1.0L, -70), -std::ldexp(1.0L, -16400),
                              std::numeric_limits<Extended>::denorm_min(), 9.999999999995L, 0.000000000005L};
    for (const Extended x : cases)
        for (const int decimals : {0, 1, 2, 11, 12, 18}) {
            SCOPED_TRACE(Library(x, 30) + " with " + std::to_string(decimals));
            EXPECT_EQ(Written(x, decimals), Library(x, decimals));
        }
}

TEST(FixedDecimalTest, RandomValuesOfEveryMagnitudeAgreeWithTheLibrary) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-80, 70);
    std::uniform_int_distribution<uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // Full 64-bit mantissas, not only those of doubles.
        const Extended x = std::ldexp(Extended(mantissa(random)) + Extended(bits(random) >> 11) * 0x1p-117L,
                                      exponent(random));
        const int decimals = i % 19;
        const std::string written = Written(x, decimals);
        if (written.empty()) continue;  // too large: left to the library
        ASSERT_EQ(written, Library(x, decimals)) << i;
    }
}

// Where the scaled value leaves 64 bits, where the digit count grows, ties,
// and the smallest and largest exponents.
TEST(FixedDecimalTest, BoundariesAgreeWithTheLibrary) {
    std::vector<Extended> cases = {-0.0L, std::numeric_limits<Extended>::denorm_min(),
                                   -std::numeric_limits<Extended>::min(), std::numeric_limits<Extended>::max(),
                                   std::nextafter(std::numeric_limits<Extended>::min(), Extended(0))};
    const Extended two64 = std::ldexp(Extended(1), 64);
    Extended power = 1;
    for (int k = 0; k <= 19; ++k, power *= 10) {
        // 2^-(k+1) and 3 * 2^-(k+1) lie exactly halfway at k decimals.
        const Extended half = std::ldexp(Extended(1), -k - 1);
        for (const Extended x : {power, two64 / power, Extended(1.5L) / power, half, 3 * half}) {
            cases.push_back(x);
            cases.push_back(-std::nextafter(x, Extended(0)));
            cases.push_back(std::nextafter(x, two64 * 4));
        }
    }
    for (const Extended x : cases)
        for (int decimals = 0; decimals <= 18; ++decimals) {
            const std::string written = Written(x, decimals);
            if (written.empty() && std::fabs(x) * std::pow(Extended(10), decimals) > std::ldexp(Extended(1), 126))
                continue;  // too large: left to the library
            ASSERT_EQ(written, Library(x, decimals)) << Library(x, 30) << " with " << decimals;
        }
}

TEST(FixedDecimalTest, WhatItCannotWriteIsLeftToTheCaller) {
    EXPECT_EQ(Written(std::numeric_limits<Extended>::infinity(), 2), "");
    EXPECT_EQ(Written(std::nan(""), 2), "");
    EXPECT_EQ(Written(1e30L, 11), "");
    EXPECT_EQ(Written(1.0L, 19), "");
    char small[3];
    EXPECT_EQ(WriteFixedDecimal(small, small + sizeof small, 1.25L, 2), nullptr);
}

}  // namespace
}  // namespace kiv
